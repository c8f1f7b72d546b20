-- Settings of the suite's database that only a superuser makes. Run in the new database before
-- the numbered files; safe to run again.
--
-- The documents are protected by row-level security. PostgreSQL evaluates a row-level rule before
-- any condition of the query that is not marked leak-proof, and only leak-proof conditions may
-- drive an index; the suite's keys are all numeric, whose comparisons are not marked so. Without
-- this, every look-up by key of a protected table would read the whole table. The comparisons of
-- two numerics return a Boolean and raise no error for any value, so they reveal nothing of a row
-- a rule hides.
ALTER FUNCTION pg_catalog.numeric_eq(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ne(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_lt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_le(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_gt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ge(numeric, numeric) LEAKPROOF;
