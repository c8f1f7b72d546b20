-- The purchase-process list as the list screen reads it: the processes of one company opened in
-- a period, with every field of the list row and the derived status, kept to the statuses stored
-- under selection key 99. psql variables: empresa, inicio, fim.
SELECT p.*,
       p.ano_processo || '-' || p.numero_processo AS documento,
       p.ano_processo || '/' || p.numero_processo AS processo_compra,
       to_char(p.data_abertura, 'MM') AS mes_abertura,
       to_char(p.data_abertura, 'YYYY') AS ano_abertura,
       c.id_cotacao_compra,
       le.descricao_local,
       u.username AS nome_usuario,
       substr(korva_mat.pkg_cotacao_compra__concatena_ordem_compra(p.ano_processo, p.numero_processo), 1, 100) AS ordem_compra,
       s.codigo_situacao_compra,
       korva_mat.descricao_situacao_compra(s.codigo_situacao_compra) AS situacao_compra,
       (SELECT count(*) FROM korva_mat.hist_alt_cotacao_compra h WHERE h.id_cotacao_compra = c.id_cotacao_compra) AS existe_historico,
       q.qtde_encerrada,
       q.qtde_total,
       q.qtde_encerrada || '/' || q.qtde_total AS qtde_grid,
       CASE WHEN q.qtde_encerrada = 0 THEN 'vermelho' WHEN q.qtde_encerrada = q.qtde_total THEN 'verde'
            ELSE 'amarelo' END AS situacao_cor_grid,
       i.tem_contrato,
       i.qtde_itens_cotacao,
       CASE WHEN i.qtde_itens_cotacao - i.tem_contrato > 0 THEN 0 ELSE 1 END AS contrato,
       coalesce(pm.aprovar_oc_alcada, 0) AS aprovar_oc_alcada,
       korva_mat.pkg_cotacao_compra__concatena_pendencias_oc(p.ano_processo, p.numero_processo) AS ordem_compra_descricao
  FROM korva_mat.processo_compra p
  JOIN korva.usuarios_banco u ON u.username = p.codigo_usuario
  JOIN korva_mat.parametro_materiais pm ON pm.codigo_empresa = p.codigo_empresa
  JOIN korva_mat.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega
  JOIN korva_mat.cotacao_compra c ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo
 CROSS JOIN LATERAL korva_mat.situacao_processo_compra(p.ano_processo, p.numero_processo, p.situacao) s
  LEFT JOIN LATERAL (SELECT coalesce(sum(f.encerrada), 0) AS qtde_encerrada, count(*) AS qtde_total
                       FROM korva_mat.cotacao_compra_fornecedor f
                      WHERE f.id_cotacao_compra = c.id_cotacao_compra) q ON true
  LEFT JOIN LATERAL (SELECT count(*) AS qtde_itens_cotacao,
                            count(*) FILTER (WHERE EXISTS (
                              SELECT 1 FROM korva_mat.contrato_fornecedor_item ci
                                JOIN korva_mat.contrato_fornecedor ct ON ct.id_contrato_fornecedor = ci.id_contrato_fornecedor
                               WHERE ci.id_contrato_fornecedor_item = m.id_contrato_fornecedor_item
                                 AND ct.data_validade >= current_date AND ct.situacao = 'A' AND ct.data_baixa IS NULL
                                 AND ct.codigo_empresa = p.codigo_empresa)) AS tem_contrato
                       FROM korva_mat.cotacao_compra_fornecedor f
                       JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
                      WHERE f.id_cotacao_compra = c.id_cotacao_compra) i ON true
 WHERE p.codigo_empresa = :empresa
   AND p.data_abertura BETWEEN :'inicio' AND :'fim'
   AND s.codigo_situacao_compra IN (SELECT k.numero FROM korva.clausula_in k WHERE k.chave = 99)
 ORDER BY c.id_cotacao_compra DESC
