-- Functions that compute values for the screens.
BEGIN;
SELECT plan(38);

-- Texts.
SELECT is(korva.formata_cnpj('12345678000195'), '12.345.678/0001-95', 'a CNPJ is formatted');
SELECT is(korva.formata_cnpj('12.345.678/0001-95'), '12.345.678/0001-95', 'a formatted CNPJ stays the same');
SELECT is(korva.formata_cnpj('80012345-6'), '80012345-6', 'a foreign tax id is left as it is');
SELECT is(korva.formata_cpf('52998224725'), '529.982.247-25', 'a CPF is formatted');
SELECT is(korva.so_numero('12.345.678/0001-95'), '12345678000195', 'only the digits remain');
SELECT is(korva.formata_valor(1234.5), '1.234,50', 'money is written the Brazilian way');

-- Currency index: 1 for the national currency, the latest daily value on or before the date.
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (99, 'MOEDA DE TESTE');
INSERT INTO korva_fin.indice_valor VALUES (99, date '2024-03-01', 2.5), (99, date '2024-03-05', 3);
SELECT is(korva_fin.valor_indice(1, date '2024-03-03'), 1::numeric, 'the national currency is worth 1');
SELECT is(korva_fin.valor_indice(99, date '2024-03-04'), 2.5, 'a day without value takes the latest before it');
SELECT is(korva_fin.valor_indice(99, date '2024-03-05'), 3::numeric, 'a day with a value takes it');
SELECT is(korva_fin.valor_indice(99, date '2024-02-28'), NULL, 'before the first value there is none');

-- Next valid payment day: weekends, national holidays and holidays of the company.
SELECT teste.empresa();
INSERT INTO korva_fin.feriado (codigo_empresa, data, descricao) VALUES (NULL, date '2030-06-10', 'FERIADO NACIONAL DE TESTE'),
                                                                      (9, date '2030-06-11', 'FERIADO DA EMPRESA 9');
SELECT results_eq(
  $$SELECT korva_fin.pkg_financeiro__vencimento_prorrogado(e, d)
      FROM (VALUES (1, date '2030-06-05'), (1, date '2030-06-08'), (1, date '2030-06-09'), (1, date '2030-06-10'),
                   (9, date '2030-06-08'), (1, NULL)) x(e, d)$$,
  $$VALUES (date '2030-06-05'), (date '2030-06-11'), (date '2030-06-11'), (date '2030-06-11'), (date '2030-06-12'), (NULL::date)$$,
  'a weekday stays; Saturday, Sunday and a holiday move to the next valid day; a company holiday too');

-- Accounts.
SELECT is(korva_fis.pkg_conta_contabil__possui_filhos(113), 1::numeric, 'an account with children is not a leaf');
SELECT is(korva_fis.pkg_conta_contabil__possui_filhos(1131), 0::numeric, 'an account without children is a leaf');

-- Units.
SELECT teste.material(990101, 12);
SELECT is(korva_mat.f_fator_conversao_compra(990101, 'CX'), 12::numeric, 'a box holds 12 stock units');
SELECT is(korva_mat.f_fator_conversao_compra(990101, 'UN'), 1::numeric, 'the stock unit has factor 1');
SELECT is(korva_mat.f_fator_conversao_compra(990101, 'KG'), 1::numeric, 'a unit without conversion counts as 1');
SELECT is((SELECT string_agg(unidade_medida_conversao || '=' || fator_conversao::numeric(10,0), ',' ORDER BY unidade_medida_conversao)
             FROM korva_mat.v_conversao_unidade WHERE codigo_material = 990101), 'CX=12,UN=1',
          'the conversions of a material include its stock unit');

-- Stock, issues and consumption.
INSERT INTO korva_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade) VALUES
  (990101, 90, date_trunc('month', current_date) - interval '3 months' + interval '2 days', 'E', 100),
  (990101, 90, date_trunc('month', current_date) - interval '3 months' + interval '5 days', 'S', 30),
  (990101, 90, date_trunc('month', current_date) - interval '2 months' + interval '5 days', 'S', 20),
  (990101, 90, date_trunc('month', current_date) - interval '1 month' + interval '5 days 15 hours', 'S', 10),
  (990101, 90, date_trunc('month', current_date), 'S', 5);
SELECT is(korva_mat.estoque_atual_almoxarifado(990101, 90, localtimestamp), 35::numeric, 'stock is entries less issues');
SELECT is(korva_mat.estoque_atual(990101, (date_trunc('month', current_date) - interval '1 day')::timestamp, 9), 40::numeric,
          'stock at the end of a day counts that whole day');
SELECT is(korva_mat.saidas(990101, date_trunc('month', current_date - interval '1 month')::timestamp,
                           (date_trunc('month', current_date) - interval '1 day')::timestamp, 9),
          10::numeric, 'issues of the previous month, a bare last day included whole');
SELECT is(korva_mat.saidas(990101, date_trunc('month', current_date)::timestamp, localtimestamp(0), 1), 0::numeric,
          'issues are counted in the warehouses of the company only');
SELECT is(korva_mat.pkg_solicitacao_compra__consumo_medio_trimestre(990101, current_date, 9), 20::numeric,
          'average issues of the three months before the current one');

-- Pending requests and orders, last purchase.
CREATE TEMP TABLE s AS SELECT teste.solicitacao(NULL, NULL, 990101, 7) AS a, teste.solicitacao(NULL, NULL, 990101, 4) AS b;
UPDATE korva_mat.solicitacao_compra SET aprovado = 'N' WHERE numero_solicitacao = (SELECT b FROM s);
SELECT teste.solicitacao(NULL, NULL, 990101, 2);
SELECT is(korva_mat.pkg_solicitacao_compra__quantidade_solicitacao(990101, 0, 9, current_date, 0, 0), 9::numeric,
          'pending requests add up, rejected ones left out');
SELECT is(korva_mat.pkg_solicitacao_compra__quantidade_solicitacao(990101, 90, 9, current_date,
            extract(year FROM current_date), (SELECT a FROM s)), 2::numeric, 'the request being entered is left out');
SELECT is(korva_mat.pkg_solicitacao_compra__quantidade_solicitacao(990101, 91, 9, current_date, 0, 0), 0::numeric,
          'another warehouse has none');

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, data_emissao, data_entrada)
VALUES (-1, 1, 9, 1001, current_date - 20, current_date - 20), (-2, 2, 9, 1002, current_date - 10, current_date - 10);
INSERT INTO korva_mat.item_entrada (sequencial_nota_entrada, sequencial_item, codigo_material, quantidade, quantidade_conversao,
                                    valor_unitario, valor_total)
VALUES (-1, 1, 990101, 10, 10, 5, 50), (-2, 1, 990101, 4, 4, 6, 30);
SELECT is(korva_mat.pkg_solicitacao_compra__valor_ultima_compra(990101, current_date, 9), 7.5::numeric,
          'last purchase: total over quantity of the latest receipt');
SELECT is(korva_mat.pkg_solicitacao_compra__valor_ultima_compra(990101, current_date - 15, 9), 5::numeric,
          'last purchase on or before the date');

-- Open value of a title.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, codigo_especie,
    numero_titulo, codigo_indice, valor, data_emissao, data_vencimento, data_vencimento_original)
VALUES (-1, 1, 1, 1001, 'DP', 'T-1', 1, 1000, current_date - 30, current_date, current_date),
       (-2, 1, 1, 1001, 'DP', 'T-2', 4, 100, current_date - 30, current_date, current_date);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, valor_liquido)
VALUES (-1, -1, 1, current_date - 5, 300, 300);
SELECT is(korva_fin.pkg_titulo_pagar__valor_aberto(-1, current_date), 700.00, 'open value less the payments');
SELECT is(korva_fin.pkg_titulo_pagar__valor_aberto(-1, current_date - 10), 1000.00, 'payments after the date do not count');
SELECT is(korva_fin.pkg_titulo_pagar__valor_aberto(-2, current_date, 0),
          round(100 * korva_fin.valor_indice(4, current_date), 2), 'a title in another currency converted on request');
SELECT is(korva_fin.pkg_titulo_pagar__valor_aberto(-2, current_date, 1), 100.00, 'or in its own currency');

-- Suppliers and products.
INSERT INTO korva_mat.material_fornecedor VALUES (990101, 1001, 'PRODUTO DO FORNECEDOR');
SELECT is(korva_mat.nome_material(990101, 1001), 'PRODUTO DO FORNECEDOR', 'the product name as the supplier knows it');
SELECT is(korva_mat.nome_material(990101, 1002), 'MATERIAL DE TESTE 990101', 'else the material''s name');
SELECT is(korva_mat.situacao_fornecedor(1038), 'B', 'a blocked supplier reads B');

-- Quotation line total, as the screen computes it.
SELECT is(korva_mat.total_item_cotacao(10, 2.5, 'P', 18, 5, 1.20, 2, 0), 29.95::numeric, 'percent taxes apply to the goods value');
SELECT is(korva_mat.total_item_cotacao(10, 2.5, 'V', 18, 5, 1.20, 2, 0), 47.20::numeric, 'amount taxes are added');

-- Requests and their orders.
SELECT is((SELECT ordem_compra FROM korva_mat.v_solicitacao_compra_aberto WHERE numero_solicitacao = (SELECT a FROM s)),
          0::numeric, 'a request not bought has order 0');
SELECT is((SELECT sequencial_solicitacao FROM korva_mat.v_historico_consumo_compra WHERE numero_solicitacao = (SELECT a FROM s)),
          (extract(year FROM current_date)::text || (SELECT a FROM s)::text)::numeric, 'the year''s digits followed by the number''s');

SELECT * FROM finish();
ROLLBACK;
