-- Supplier credits: the credit list reads one period of every supplier's credits (the index on
-- supplier and date serves a list narrowed to one supplier).
CREATE INDEX credito_pagar_data ON korva_fin.credito_pagar (data);
