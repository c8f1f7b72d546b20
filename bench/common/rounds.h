#pragma once
// Interleaved rounds for the benchmarks: every round runs each side once (the order turning from
// round to round), so that a baseline and the measured side always share the load of the machine;
// the table printed at the end gives each side's minimum and median and the ratios of the rounds.
//
//     Rounds r("opening 30 x 1 000");
//     for (int i = 0; i < 10; ++i)
//         r.round({{"baseline", [&] { ... }}, {"new", [&] { ... }}});
//     r.report({{"new", "baseline"}});      // ratio of "new" over "baseline"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Wall and process CPU time of a piece of work, in milliseconds.
struct Time {
    double wall = 0;
    double cpu = 0;
};

inline double now(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline Time measure(const std::function<void()>& work) {
    const double w = now(CLOCK_MONOTONIC), c = now(CLOCK_PROCESS_CPUTIME_ID);
    work();
    return {now(CLOCK_MONOTONIC) - w, now(CLOCK_PROCESS_CPUTIME_ID) - c};
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double minimum(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// The machine's load when a benchmark starts (for the figures' record).
inline std::string load() {
    double l[3] = {0, 0, 0};
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &l[0], &l[1], &l[2]) != 3)
            l[0] = l[1] = l[2] = 0;
        std::fclose(f);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f", l[0], l[1], l[2]);
    return buf;
}

class Rounds {
public:
    struct Side {
        std::string name;
        std::function<void()> work;
    };

    explicit Rounds(std::string title) : title_(std::move(title)) {}

    // Runs every side once; from one round to the next the order turns by one, so that no side
    // always runs first (right after the previous round's last) or last.
    void round(const std::vector<Side>& sides) {
        const size_t n = sides.size();
        for (size_t k = 0; k < n; ++k) {
            const Side& s = sides[(k + rounds_) % n];
            const Time t = measure(s.work);
            note(s.name, t.wall, t.cpu);
        }
        ++rounds_;
    }

    // A time measured by the caller inside a side (a part of it), kept as a side of its own.
    void note(const std::string& name, double wallMs, double cpuMs = 0) {
        wall_[name].push_back(wallMs);
        cpu_[name].push_back(cpuMs);
        if (std::find(order_.begin(), order_.end(), name) == order_.end())
            order_.push_back(name);
    }

    // Ends a round whose sides the caller timed itself with note().
    void endRound() { ++rounds_; }

    const std::vector<double>& wall(const std::string& name) { return wall_[name]; }
    const std::vector<double>& cpu(const std::string& name) { return cpu_[name]; }

    // Ratio of the sides `a` over `b`, round by round (wall, or CPU).
    std::vector<double> ratios(const std::string& a, const std::string& b, bool cpu = false) {
        auto& x = cpu ? cpu_[a] : wall_[a];
        auto& y = cpu ? cpu_[b] : wall_[b];
        std::vector<double> r;
        for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
            r.push_back(y[i] > 0 ? x[i] / y[i] : 0);
        return r;
    }

    // Prints each side's wall and CPU times (min, median) and the ratios asked for: min and
    // median of the rounds' ratios. With `cpu` the CPU ratios are printed too.
    void report(const std::vector<std::pair<std::string, std::string>>& pairs, bool cpu = false) {
        std::printf("\n== %s (%d interleaved rounds, load %s)\n", title_.c_str(), rounds_,
                    load_.c_str());
        std::printf("  %-44s %10s %10s %10s %10s\n", "side", "wall min", "wall med", "cpu min",
                    "cpu med");
        for (const std::string& n : order_)
            std::printf("  %-44s %10.2f %10.2f %10.2f %10.2f\n", n.c_str(), minimum(wall_[n]),
                        median(wall_[n]), minimum(cpu_[n]), median(cpu_[n]));
        for (const auto& [a, b] : pairs) {
            const std::vector<double> w = ratios(a, b);
            std::printf("  %s / %s: wall ratio min %.3f, median %.3f", a.c_str(), b.c_str(),
                        minimum(w), median(w));
            if (cpu) {
                const std::vector<double> c = ratios(a, b, true);
                std::printf("; cpu ratio min %.3f, median %.3f", minimum(c), median(c));
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }

    int rounds() const { return rounds_; }

private:
    std::string title_;
    std::string load_ = load();
    int rounds_ = 0;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> wall_, cpu_;
};

} // namespace bench
