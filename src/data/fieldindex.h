#pragma once
// Look-up of a dataset's fields by name without regard to case, in constant time: a screen with
// 30 suppliers has 555 fields and asks for them by name on every cell it paints or recomputes.

#include <QString>
#include <QStringView>
#include <vector>

namespace compras::data {

class Field;

class FieldIndex {
public:
    // Indexes `fields` (their names must stay as they are while indexed); the first of two
    // fields whose names differ only in case wins, as a search from the first field would find.
    template <class NameOf> void rebuild(const std::vector<Field*>& fields, NameOf nameOf) {
        size_t size = 16;
        while (size < fields.size() * 2)
            size *= 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
        for (Field* f : fields) {
            const QString& name = nameOf(f);
            const size_t h = hash(name);
            size_t i = h & mask_;
            bool repeated = false;
            while (slots_[i].field) {
                if (slots_[i].hash == h &&
                    QStringView(*slots_[i].name).compare(name, Qt::CaseInsensitive) == 0) {
                    repeated = true;
                    break;
                }
                i = (i + 1) & mask_;
            }
            if (!repeated)
                slots_[i] = Slot{h, f, &name};
        }
    }

    void clear() {
        slots_.clear();
        mask_ = 0;
    }

    Field* find(QStringView name) const {
        if (slots_.empty())
            return nullptr;
        const size_t h = hash(name);
        // Comparing without regard to case folds every character and costs several times the
        // hash: a name asked for as the field holds it is matched first.
        for (size_t i = h & mask_; slots_[i].field; i = (i + 1) & mask_)
            if (slots_[i].hash == h &&
                (QStringView(*slots_[i].name) == name ||
                 QStringView(*slots_[i].name).compare(name, Qt::CaseInsensitive) == 0))
                return slots_[i].field;
        return nullptr;
    }

    // Equal for names that compare equal without regard to case: letters folded, and only the
    // characters that fold to ASCII taken (the others cannot tell such names apart).
    static size_t hash(QStringView name) {
        size_t h = 14695981039346656037ull ^ size_t(name.size());
        for (QChar c : name) {
            char16_t u = c.unicode();
            if (u >= 'A' && u <= 'Z')
                u = char16_t(u + ('a' - 'A'));
            else if (u >= 128)
                u = QChar::toCaseFolded(u);
            if (u < 128)
                h = (h ^ u) * 1099511628211ull;
        }
        return h;
    }

private:
    struct Slot {
        size_t hash = 0;
        Field* field = nullptr;
        const QString* name = nullptr;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

} // namespace compras::data
