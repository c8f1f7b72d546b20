/* A host that is not a Qt program: loads libcompras.so, hands over its session and calls the
 * entry points as the suite's host does (LibExit twice). "show" opens the purchase screen, or the
 * screen whose entry point follows it, non-modally. Exit status 0 when the hand-over rows were
 * consumed and nothing crashed. Connection from the PG* environment. */
#include <dlfcn.h>
#include <libpq-fe.h>
#include <stdio.h>
#include <stdlib.h>

typedef void (*sync_fn)(void*, void*, void*);
typedef void (*show_fn)(void*, _Bool);
typedef void (*exit_fn)(void);

static int run(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    int ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok)
        fprintf(stderr, "minihost: %s", PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

static int count_rows(PGconn* c) {
    PGresult* r = PQexec(c, "select count(*) from korva.korva_session where name like '*BDE*%'");
    int n = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: minihost path/to/libcompras.so [show [entry point]]\n");
        return 2;
    }
    PGconn* c = PQconnectdb("");
    if (PQstatus(c) != CONNECTION_OK) {
        fprintf(stderr, "minihost: %s", PQerrorMessage(c));
        return 1;
    }
    if (!run(c, "select korva.pkg_korva__set_empresa(1)") ||
        !run(c, "insert into korva.korva_session (name, c_value, n_value) values "
                "('*BDE*SERVER NAME', 'servidor', 2), ('*BDE*LANGUAGE', '3', 1), "
                "('*BDE*X*BDE*Y', 'z', 3)"))
        return 1;
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fprintf(stderr, "minihost: %s\n", dlerror());
        return 1;
    }
    sync_fn dbsync;
    show_fn show;
    exit_fn libexit;
    /* POSIX: function pointers travel through dlsym's object pointer */
    *(void**)(&dbsync) = dlsym(lib, "DBSync");
    *(void**)(&show) = dlsym(lib, argc > 3 ? argv[3] : "Ex_F_CotacaoCompra");
    *(void**)(&libexit) = dlsym(lib, "LibExit");
    if (!dbsync || !show || !libexit) {
        fprintf(stderr, "minihost: entry points missing\n");
        return 1;
    }
    dbsync(NULL, c, NULL);
    int left = count_rows(c);
    if (argc > 2)
        show(NULL, 0); /* non-modal: shows and returns */
    libexit();
    libexit();
    dlclose(lib);
    PQfinish(c);
    if (left != 0) {
        fprintf(stderr, "minihost: %d hand-over rows left\n", left);
        return 1;
    }
    printf("minihost: ok\n");
    return 0;
}
