-- The accounts of the programs beside the database: the portal's page reaches a supplier row only
-- through its link's token, the link service only hands out links, the mail sender only reads
-- the queue and writes its sending marks.
BEGIN;
SELECT plan(27);

CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
SELECT teste.material(990801), teste.material(990802);
SELECT teste.solicitacao(ano, numero, 990801, 5), teste.solicitacao(ano, numero, 990802, 3, 'UN') FROM p;
SELECT teste.convidar(id, 1001) AS fa, teste.convidar(id, 1002) AS fb FROM p \gset
-- Supplier A does not quote material 990802; B does.
DELETE FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = :fa AND codigo_material = 990802;

-- The link service.
SET LOCAL ROLE korva_link;
SELECT korva_portal.gerar_link(:fa) AS ta, korva_portal.gerar_link(:fb) AS tb \gset
SELECT throws_ok($$SELECT * FROM korva_portal.itens('x')$$, '42501', NULL, 'the link service cannot read a supplier''s lines');
SELECT throws_ok($$SELECT count(*) FROM korva_portal.link_cotacao$$, '42501', NULL, 'nor the links');
SELECT throws_ok($$SELECT count(*) FROM korva_mat.cotacao_compra_fornecedor$$, '42501', NULL, 'nor the quotations');
RESET ROLE;
SELECT matches(:'ta'::text, '^[A-Za-z0-9_-]{43}$', 'a token is 43 characters of base64url');
SELECT is((SELECT id_cotacao_compra_fornecedor FROM korva_portal.link_cotacao WHERE hash_token = sha256(convert_to(:'ta', 'UTF8'))),
          :fa::numeric, 'the link keeps the token''s hash against its supplier row');
SELECT throws_ok($$SELECT korva_portal.gerar_link(-1)$$, 'P0002', 'Participante -1 não encontrado.', 'no link for an unknown row');

-- The portal's page: only through a token, only its own row.
SET LOCAL ROLE korva_web;
SELECT throws_ok(format($$DELETE FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = %s$$, :fa),
                 '42501', NULL, 'the portal cannot delete supplier rows');
SELECT throws_ok(format($$UPDATE korva_mat.cotacao_compra_material SET valor_unitario = 1 WHERE id_cotacao_compra_fornecedor = %s$$, :fb),
                 '42501', NULL, 'nor write a line directly');
SELECT throws_ok(format($$SELECT korva_mat.web_informar_preco(%s, 990802, 1)$$, :fb), '42501', NULL,
                 'nor type by a bare supplier row');
SELECT throws_ok(format($$SELECT korva_portal.gerar_link(%s)$$, :fb), '42501', NULL, 'nor make itself a link');
SELECT throws_ok($$SELECT count(*) FROM korva_portal.link_cotacao$$, '42501', NULL, 'nor read the links');
SELECT results_eq(format($$SELECT codigo_material FROM korva_portal.itens(%L)$$, :'ta'), $$VALUES (990801::numeric)$$,
                  'a token shows its own row''s lines');
SELECT lives_ok(format($$SELECT korva_portal.informar_preco(%L, 990801, 4.5, NULL, NULL, NULL, 'MARCA A', 3)$$, :'ta'),
                'and takes prices for them');
SELECT throws_ok(format($$SELECT korva_portal.informar_preco(%L, 990802, 9)$$, :'ta'), 'P0001',
                 'O material 990802 não está na cotação deste participante.', 'not for a line outside its row');
SELECT throws_ok(format($$SELECT korva_portal.informar_preco(%L, 990801, -1)$$, :'ta'), 'P0001',
                 'Os valores informados não podem ser negativos.', 'nor negative values');
SELECT throws_ok($$SELECT * FROM korva_portal.itens('AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA')$$, 'P0002',
                 'Link de cotação inválido.', 'a forged token reaches nothing');
SELECT throws_ok($$SELECT korva_portal.encerrar_digitacao(NULL)$$, 'P0002', 'Link de cotação inválido.', 'nor does no token');
SELECT lives_ok(format($$SELECT korva_portal.encerrar_digitacao(%L, 'Validade 10 dias')$$, :'ta'), 'the supplier closes its typing');
SELECT throws_ok(format($$SELECT korva_portal.informar_preco(%L, 990801, 5)$$, :'ta'), 'P0001',
                 'A digitação de preços deste participante já foi encerrada.', 'no prices after closing');
SELECT throws_ok(format($$SELECT korva_portal.informar_observacao(%L, 'outra')$$, :'ta'), 'P0001',
                 'A digitação de preços deste participante já foi encerrada.', 'nor a remark');
RESET ROLE;
SELECT results_eq(format($$SELECT valor_unitario, marca, prazo_entrega FROM korva_mat.cotacao_compra_material
                            WHERE id_cotacao_compra_fornecedor = %s ORDER BY codigo_material$$, :fb),
                  $$VALUES (0::numeric, NULL::varchar, NULL::numeric), (0, NULL, NULL)$$, 'the other supplier''s lines are untouched');
SELECT is((SELECT encerrada_web::text || observacao_fornecedor FROM korva_mat.cotacao_compra_fornecedor
            WHERE id_cotacao_compra_fornecedor = :fa), '1Validade 10 dias', 'the closing and the remark are stored');
-- Winners close the typing of every supplier.
UPDATE korva_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_fornecedor = :fa;
SET LOCAL ROLE korva_web;
SELECT throws_ok(format($$SELECT korva_portal.informar_preco(%L, 990801, 5)$$, :'tb'), 'P0001',
                 'A digitação de preços deste participante já foi encerrada.', 'no prices once winners exist');
RESET ROLE;

-- The application role does not reach the portal's routines.
SET LOCAL ROLE comprador;
SELECT throws_ok(format($$SELECT * FROM korva_portal.itens(%L)$$, :'tb'), '42501', NULL, 'the buyers do not use the portal''s routines');
RESET ROLE;

-- The mail sender.
SET LOCAL ROLE korva_notificador;
SELECT throws_ok($$INSERT INTO korva.notificacao (id_notificacao, remetente, destinatario, assunto, mensagem)
                   VALUES (-1, 'a@b.com', 'c@d.com', 'x', 'y')$$, '42501', NULL, 'the sender queues nothing');
SELECT throws_ok($$UPDATE korva.notificacao SET destinatario = 'outro@exemplo.com'$$, '42501', NULL,
                 'nor changes what is sent');
SELECT throws_ok($$SELECT count(*) FROM korva_mat.fornecedor$$, '42501', NULL, 'nor reads anything else');
RESET ROLE;

SELECT * FROM finish();
ROLLBACK;
