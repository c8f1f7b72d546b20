<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <source>Valor Ideal</source>
        <translation>Ideal Value</translation>
    </message>
    <message>
        <source> menor que o ideal</source>
        <translation> below the ideal</translation>
    </message>
    <message>
        <source> maior que o ideal</source>
        <translation> above the ideal</translation>
    </message>
</context>
<context>
    <name>TF_Notify</name>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: %1</source>
        <translation>Error creating Notification Attachment. Error: %1</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: %1</source>
        <translation>Error creating Notification. Error: %1</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::LinkProcessoWeb</name>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não foi encontrado.</source>
        <translation>The WEB Process settings file %1 was not found.</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não é um arquivo do usuário.</source>
        <translation>The WEB Process settings file %1 is not a file of the user.</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 pode ser lido por outros usuários.</source>
        <translation>The WEB Process settings file %1 can be read by other users.</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não pode ser lido: %2</source>
        <translation>The WEB Process settings file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não informa LINK_USER e LINK_PASSWORD.</source>
        <translation>The WEB Process settings file %1 does not give LINK_USER and LINK_PASSWORD.</translation>
    </message>
    <message>
        <source>A variável de ambiente KORVA_LINK_CONF não indica o arquivo de configuração do Processo WEB.</source>
        <translation>The environment variable KORVA_LINK_CONF does not name the WEB Process settings file.</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::PainelFornecedor</name>
    <message>
        <source>Desfazer Encerramento Cotação</source>
        <translation>Undo Quotation Closing</translation>
    </message>
    <message>
        <source>Encerrar Cotação</source>
        <translation>Close Quotation</translation>
    </message>
    <message>
        <source>Excluir Participante</source>
        <translation>Remove Participant</translation>
    </message>
    <message>
        <source>Alterar Observações</source>
        <translation>Change Remarks</translation>
    </message>
    <message>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Register Payment Conditions</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>Pick Up</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Enviar Proposta</source>
        <translation>Send Proposal</translation>
    </message>
    <message>
        <source>Adicionar Vencedor</source>
        <translation>Add Winner</translation>
    </message>
    <message>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Add/Remove Winner</translation>
    </message>
    <message>
        <source>Alterar Vencedor</source>
        <translation>Change Winner</translation>
    </message>
    <message>
        <source>Alterar o vencedor</source>
        <translation>Change the winner</translation>
    </message>
    <message>
        <source>Existem Créditos...</source>
        <translation>There Are Credits...</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Disp.</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>%ICMS</source>
        <translation>%ICMS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Acresc</source>
        <translation>Surch.</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Delivery Term</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>Prazo Pagamento</source>
        <translation>Payment Term</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Freight Value</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Tipo do Desconto</source>
        <translation>Discount Type</translation>
    </message>
    <message>
        <source>Tipo do Acréscimo</source>
        <translation>Surcharge Type</translation>
    </message>
    <message>
        <source>Cotação encerrada</source>
        <translation>Quotation closed</translation>
    </message>
    <message>
        <source>Proposta enviada</source>
        <translation>Proposal sent</translation>
    </message>
    <message>
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::RelatorioOrdemCompra</name>
    <message>
        <source>Total USD:</source>
        <translation>Total USD:</translation>
    </message>
    <message>
        <source>Total GS:</source>
        <translation>Total GS:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>%1 Dia(s) (%2)</source>
        <translation>%1 Day(s) (%2)</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation>Purchase Order No.</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Processo de Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>Tax ID:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <source>Vendedor(a):</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Faturar para:</source>
        <translation>Bill to:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipality:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>Tax ID / State Reg.</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <source>Prazo de Entrega:</source>
        <translation>Delivery Term:</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>Condições de Pagamento:</source>
        <translation>Payment Terms:</translation>
    </message>
    <message>
        <source>Local Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <source>Endereço Entrega:</source>
        <translation>Delivery Address:</translation>
    </message>
    <message>
        <source>Bairro Entrega:</source>
        <translation>Delivery District:</translation>
    </message>
    <message>
        <source>Município Entrega:</source>
        <translation>Delivery Municipality:</translation>
    </message>
    <message>
        <source>Estado Entrega:</source>
        <translation>Delivery State:</translation>
    </message>
    <message>
        <source>Cep Entrega:</source>
        <translation>Delivery Postal Code:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Instalment Value</translation>
    </message>
    <message>
        <source>SEQ.</source>
        <translation>SEQ.</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>QTY</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>COD. INTERNO</source>
        <translation>INTERNAL CODE</translation>
    </message>
    <message>
        <source>PRODUTO</source>
        <translation>PRODUCT</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>BRAND</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>UNIT PRICE</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Request:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Obj. Custo:</source>
        <translation>Cost Object:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <source>Aprovado Eletronicamente por:</source>
        <translation>Approved Electronically by:</translation>
    </message>
    <message>
        <source>Sub Total:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>IPI:</source>
        <translation>IPI:</translation>
    </message>
    <message>
        <source>ICMS:</source>
        <translation>ICMS:</translation>
    </message>
    <message>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <source>Descontos:</source>
        <translation>Discounts:</translation>
    </message>
    <message>
        <source>Acréscimos:</source>
        <translation>Surcharges:</translation>
    </message>
    <message>
        <source>Ordem de Compra Aprovada Eletronicamente por: </source>
        <translation>Purchase Order Approved Electronically by: </translation>
    </message>
    <message>
        <source>Comprador(a):</source>
        <translation>Buyer:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Gerente</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>READ CAREFULLY THE GENERAL CONDITIONS OF SUPPLY</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>FOB</source>
        <translation>FOB</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>Pick-up</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Dias Vencimento</source>
        <translation>Days to Due</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Ledger Account:</translation>
    </message>
    <message>
        <source>Empenho:</source>
        <translation>Commitment:</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::RelatorioProposta</name>
    <message>
        <source>Proposta de Compra</source>
        <translation>Purchase Proposal</translation>
    </message>
    <message>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>We request a proposal for the supply of the materials listed below.</translation>
    </message>
    <message>
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Note: Return your proposal on this same form.</translation>
    </message>
    <message>
        <source>Processo:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipality:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>Tax ID:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <source>Vendedor(a):</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>CÓDIGO INTERNO</source>
        <translation>INTERNAL CODE</translation>
    </message>
    <message>
        <source>PRODUTO</source>
        <translation>PRODUCT</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>QTY</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>BRAND</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>UNIT PRICE</translation>
    </message>
    <message>
        <source>IMPOSTO</source>
        <translation>TAX</translation>
    </message>
    <message>
        <source>VALOR TOTAL</source>
        <translation>TOTAL VALUE</translation>
    </message>
    <message>
        <source>PRAZO ENTREGA</source>
        <translation>DELIVERY TERM</translation>
    </message>
    <message>
        <source>Condições de Fornecimentos:</source>
        <translation>Supply Conditions:</translation>
    </message>
    <message>
        <source>Pagamento:</source>
        <translation>Payment:</translation>
    </message>
    <message>
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Freight paid by:      (  ) Issuer    (  ) Recipient    (  ) Pick-up</translation>
    </message>
    <message>
        <source>Valor Total:</source>
        <translation>Total Value:</translation>
    </message>
    <message>
        <source>Prazo Entrega:</source>
        <translation>Delivery Term:</translation>
    </message>
    <message>
        <source>Dirección de Entrega: %1 - Barrio: %2 - %3</source>
        <translation>Delivery Address: %1 - District: %2 - %3</translation>
    </message>
    <message>
        <source>RUC: %1</source>
        <translation>RUC: %1</translation>
    </message>
    <message>
        <source>Endereço de Entrega: %1 - Bairro: %2 - %3 CEP: %4</source>
        <translation>Delivery Address: %1 - District: %2 - %3 Postal Code: %4</translation>
    </message>
    <message>
        <source>CNPJ: %1 IE: %2</source>
        <translation>Tax ID: %1 State Reg.: %2</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompra</name>
    <message>
        <source>Compra de Suprimentos</source>
        <translation>Supply Purchasing</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Liberado Aprovação</source>
        <translation>Released for Approval</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Reprovado</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Aguardando Recebimento</source>
        <translation>Awaiting Receipt</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Written Off</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>En&amp;viar O.C.</source>
        <translation>Send P.&amp;O.</translation>
    </message>
    <message>
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <translation>Send the purchase order(s) of the selected process</translation>
    </message>
    <message>
        <source>Histórico Prorrogação</source>
        <translation>Extension History</translation>
    </message>
    <message>
        <source>Enviar O.C.</source>
        <translation>Send P.O.</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <translation>Redespatch</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Cotações</source>
        <translation>Quotations</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <source>Orden(s) Compra</source>
        <translation>Purchase Order(s)</translation>
    </message>
    <message>
        <source>Histórico de Prorrogação do processo selecionado</source>
        <translation>Extension history of the selected process</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>Error communicating with the WEB Process server!</translation>
    </message>
    <message>
        <source>Recebimento em Atraso</source>
        <translation>Receipt Overdue</translation>
    </message>
    <message>
        <source>Recebimento Parcial</source>
        <translation>Partly Received</translation>
    </message>
    <message>
        <source>Recebimento Integral</source>
        <translation>Fully Received</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalhe</name>
    <message>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Supply Purchase Details</translation>
    </message>
    <message>
        <source>Processo Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <translation>Redespatch</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source> Ordens de Compras </source>
        <translation> Purchase Orders </translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Atualiza Tela</source>
        <translation>Refresh Screen</translation>
    </message>
    <message>
        <source>Enviar Convites</source>
        <translation>Send Invitations</translation>
    </message>
    <message>
        <source>Enviar convites da orden de compra </source>
        <translation>Send the purchase order&apos;s invitations </translation>
    </message>
    <message>
        <source>Inicio dos Fornecedores</source>
        <translation>First Suppliers</translation>
    </message>
    <message>
        <source>Final dos Fornecedores</source>
        <translation>Last Suppliers</translation>
    </message>
    <message>
        <source>Incluir Solicitação</source>
        <translation>Add Request</translation>
    </message>
    <message>
        <source>Excluir Solicitação</source>
        <translation>Remove Request</translation>
    </message>
    <message>
        <source>Incluir Participante</source>
        <translation>Add Participant</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Ideal</source>
        <translation>Ideal Value</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Delivery Term</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>Prazo Pagamento</source>
        <translation>Payment Term</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Freight Value</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Loading data. Please wait...</translation>
    </message>
    <message>
        <source>dias a contar da Data Emissão da O.C.</source>
        <translation>days from the P.O. Issue Date</translation>
    </message>
    <message>
        <source>dias a contar da Data Aprovação da O.C.</source>
        <translation>days from the P.O. Approval Date</translation>
    </message>
    <message>
        <source>dias a contar da Data Envio da O.C.</source>
        <translation>days from the P.O. Sending Date</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Limpar Venced&amp;or</source>
        <translation>Clear Winn&amp;er</translation>
    </message>
    <message>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Get Winner</translation>
    </message>
    <message>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reopen Purchase</translation>
    </message>
    <message>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Close Purchase</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Imprimir Proposta</source>
        <translation>Print Proposal</translation>
    </message>
    <message>
        <source>Imprimir a Proposta Compra</source>
        <translation>Print the Purchase Proposal</translation>
    </message>
    <message>
        <source>Enviar Proposta</source>
        <translation>Send Proposal</translation>
    </message>
    <message>
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>E-mail the Purchase Proposal</translation>
    </message>
    <message>
        <source>Enviar Convite</source>
        <translation>Send Invitation</translation>
    </message>
    <message>
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>E-mail the Purchase Proposal Invitation</translation>
    </message>
    <message>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>The data cannot be changed, the quotation is closed!</translation>
    </message>
    <message>
        <source>Código: </source>
        <translation>Code: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Requester: </translation>
    </message>
    <message>
        <source>Marca Solicitada: </source>
        <translation>Requested Brand: </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tipo imposto inválido. Os valores permitidos são &quot;%&quot; e &quot;$&quot; !</source>
        <translation>Invalid tax type. The allowed values are &quot;%&quot; and &quot;$&quot; !</translation>
    </message>
    <message>
        <source>A unidade de medida informada não está cadastrada para o material </source>
        <translation>The unit of measure given is not registered for material </translation>
    </message>
    <message>
        <source>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>Please give a valid unit or register it in the Material Register, Purchasing tab, Unit Conversion group!</translation>
    </message>
    <message>
        <source>Não é possível alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>The item&apos;s value cannot be changed, as it comes from a contract!</translation>
    </message>
    <message>
        <source>Cotação encerrada</source>
        <translation>Quotation closed</translation>
    </message>
    <message>
        <source>Fornecedor finalizou digitação</source>
        <translation>Supplier finished typing</translation>
    </message>
    <message>
        <source>Liberado para digitação de preços</source>
        <translation>Released for typing prices</translation>
    </message>
    <message>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>The Validity Date must be today or later! </translation>
    </message>
    <message>
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>Payment Term not found for the Supplier!</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>The file was not found!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error Attaching the File. Please check.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Destino: </source>
        <translation>Destination: </translation>
    </message>
    <message>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>Error communicating with the WEB Process server!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>ATTENTION: There is no Selected Supplier.</translation>
    </message>
    <message>
        <source> Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation> Please leave and enter this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor!</source>
        <translation>The purchase cannot be closed before the winner is determined!</translation>
    </message>
    <message>
        <source>Esta Compra já foi reaberta por outro usuário!</source>
        <translation>This purchase has already been reopened by another user!</translation>
    </message>
    <message>
        <source>Esta Compra já foi fechada por outro usuário!</source>
        <translation>This purchase has already been closed by another user!</translation>
    </message>
    <message>
        <source>Deseja fechar a compra?</source>
        <translation>Do you want to close the purchase?</translation>
    </message>
    <message>
        <source>Deseja reabrir a compra?</source>
        <translation>Do you want to reopen the purchase?</translation>
    </message>
    <message>
        <source>Os participantes (</source>
        <translation>The participants (</translation>
    </message>
    <message>
        <source>) ainda não encerraram a cotação !</source>
        <translation>) have not closed their quotation yet!</translation>
    </message>
    <message>
        <source>! Atenção! Não é possível fechar a compra sem os itens informados! </source>
        <translation>! Attention! The purchase cannot be closed without items! </translation>
    </message>
    <message>
        <source>Gerando as ordens de compra. Por favor aguarde...</source>
        <translation>Generating the purchase orders. Please wait...</translation>
    </message>
    <message>
        <source>fornecedor %1</source>
        <translation>supplier %1</translation>
    </message>
    <message>
        <source>O anexo &quot;%1&quot; não foi aberto: arquivos deste tipo podem executar programas no computador. Abra-o fora do sistema, somente se confiar na sua origem.</source>
        <translation>The attachment &quot;%1&quot; was not opened: files of this type can run programs on the computer. Open it outside the system, only if you trust where it came from.</translation>
    </message>
    <message>
        <source>O fornecedor %1 já participa desta cotação.</source>
        <translation>Supplier %1 already takes part in this quotation.</translation>
    </message>
    <message>
        <source>Deseja excluir o participante </source>
        <translation>Do you want to remove the participant </translation>
    </message>
    <message>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Removing participant. Please wait...</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are tracked items already and an untracked item is not allowed. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are untracked items already and a tracked item is not allowed. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar os Prazos! </source>
        <translation>The terms must be given! </translation>
    </message>
    <message>
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already reopened by another user! Please leave and open this purchase process again to refresh your screen! </translation>
    </message>
    <message>
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>The values of the materials must be typed !</translation>
    </message>
    <message>
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already closed by another user! Please leave and open this purchase process again to refresh your screen! </translation>
    </message>
    <message>
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The winners were already cleared by another user! Please leave and open this purchase process again to refresh your screen! </translation>
    </message>
    <message>
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The winners were already determined by another user! Please leave and open this purchase process again to refresh your screen! </translation>
    </message>
    <message>
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>Do you want to clear the winners of this purchase process ?</translation>
    </message>
    <message>
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>Do you want to determine the winners of this purchase process ?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material </source>
        <translation>ATTENTION: No quotation has a value for the material </translation>
    </message>
    <message>
        <source>ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %s fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir</source>
        <translation>ATTENTION. By the value of the quotations of this process %s participating suppliers are needed. Please add more participants to the process to go on</translation>
    </message>
    <message>
        <source>ATENÇÃO. Não foi possível obter o Vendedor para o Material (</source>
        <translation>ATTENTION. No winner could be determined for the material (</translation>
    </message>
    <message>
        <source>, não há fornecedor(es) informado(s) com homologação BRC Vigente.</source>
        <translation>, no supplier with a BRC homologation in force quoted it.</translation>
    </message>
    <message>
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>This supplier cannot win: no values were typed for it !</translation>
    </message>
    <message>
        <source>Deseja excluir a solicitação?</source>
        <translation>Do you want to remove the request?</translation>
    </message>
    <message>
        <source>Itens de Solicitações originados de Lote são agrupados e não poderão ser excluídos individualmente. Ao confirmar, todos os itens relacionadas ao Lote serão excluídos! Deseja continuar?</source>
        <translation>Items of requests that came from a batch are grouped and cannot be removed one by one. On confirming, every item of the batch will be removed! Do you want to continue?</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Excluindo material(is). Por favor aguarde...</source>
        <translation>Removing material(s). Please wait...</translation>
    </message>
    <message>
        <source>O código %1 informado em %2 não está cadastrado.</source>
        <translation>The code %1 entered in %2 is not registered.</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheCredito</name>
    <message>
        <source>Detalhes Créditos</source>
        <translation>Credit Details</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do titulo</source>
        <translation>Show the credit&apos;s details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valor Pendente</source>
        <translation>Pending Value</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheFechamento</name>
    <message>
        <source>Fechamento Cotação de Compra</source>
        <translation>Purchase Quotation Closing</translation>
    </message>
    <message>
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Send to Approval</translation>
    </message>
    <message>
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Undo Closing</translation>
    </message>
    <message>
        <source>Alterar Vencimentos</source>
        <translation>Change Due Dates</translation>
    </message>
    <message>
        <source> Ordem de Compra </source>
        <translation> Purchase Order </translation>
    </message>
    <message>
        <source> Parcelas </source>
        <translation> Instalments </translation>
    </message>
    <message>
        <source>OC</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Delivery Term</translation>
    </message>
    <message>
        <source>Previsão Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <source>SubTotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>Total Compra</source>
        <translation>Purchase Total</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>IPI %</source>
        <translation>IPI %</translation>
    </message>
    <message>
        <source>ICMS %</source>
        <translation>ICMS %</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Instalment</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Dados Pagamento</source>
        <translation>Payment Data</translation>
    </message>
    <message>
        <source> Dia(s)</source>
        <translation> Day(s)</translation>
    </message>
    <message>
        <source> dias a contar da Data Aprovação da O.C.</source>
        <translation> days from the P.O. approval date</translation>
    </message>
    <message>
        <source> dias a contar da Data Envio da O.C.</source>
        <translation> days from the P.O. sending date</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>FOB</source>
        <translation>FOB</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>Pick Up</translation>
    </message>
    <message>
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>Attention! There are no instalments for the payment condition given. Please check!</translation>
    </message>
    <message>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (</source>
        <translation>Attention! The average term of the due dates exceeded the tolerance set (</translation>
    </message>
    <message>
        <source> dias) nos parâmetros de Compra.</source>
        <translation> days) in the purchasing parameters.</translation>
    </message>
    <message>
        <source> %) nos parâmetros de Compra.</source>
        <translation> %) in the purchasing parameters.</translation>
    </message>
    <message>
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>This purchase has already been reopened by another user! Please leave and enter this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>All purchase orders of this process will be sent to approval! Confirm?</translation>
    </message>
    <message>
        <source>Atenção! Ordem de Compra (</source>
        <translation>Attention! Purchase order (</translation>
    </message>
    <message>
        <source>), não confere os valores das parcelas com os valores da compra, total das parcelas (</source>
        <translation>): the instalments do not match the purchase, instalments total (</translation>
    </message>
    <message>
        <source>), total da compra (</source>
        <translation>), purchase total (</translation>
    </message>
    <message>
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>This will cancel the purchase orders released for approval, do you want to continue?</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheFechamentoCondicao</name>
    <message>
        <source>Condição de Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Instalment</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Dados Pagamento</source>
        <translation>Payment Data</translation>
    </message>
    <message>
        <source>Não é possível utilizar essa Forma de Pagamento porque o Fornecedor %1 está com a Preferência de Pagamento e Dados Bancários incompletos! Por favor, preencha essas informações no Cadastro da Entidade / Fornecedor para prosseguir!</source>
        <translation>This payment method cannot be used because the payment preference and bank data of supplier %1 are incomplete! Please complete them in the entity / supplier register to go on!</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheFornecedor</name>
    <message>
        <source>Detalhes Participante</source>
        <translation>Participant Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Seller</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Type the justification for changing the winner of the purchase proposal</translation>
    </message>
    <message>
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Type the justification for a quantity other than the requested one</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa!</source>
        <translation>The justification must be given!</translation>
    </message>
    <message>
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
    <message>
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
    <message>
        <source>Deseja mudar o vencedor do material </source>
        <translation>Do you want to change the winner of the material </translation>
    </message>
    <message>
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material </source>
        <translation>Do you really want a quantity other than the requested one of the material </translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheParticipante</name>
    <message>
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Add Participant to the Purchase Quotation</translation>
    </message>
    <message>
        <source>Sugeridos</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>P&amp;esquisar</source>
        <translation>S&amp;earch</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Informe um número para pesquisar pelo código do fornecedor.</source>
        <translation>Type a number to search by the supplier code.</translation>
    </message>
    <message>
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Select at least one supplier</translation>
    </message>
    <message>
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Adding supplier(s). Please wait...</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>ATTENTION! The supplier has no BRC homologation in force. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Material </source>
        <translation>ATTENTION! The material type </translation>
    </message>
    <message>
        <source> não está homologado para o fornecedor </source>
        <translation> is not homologated for the supplier </translation>
    </message>
    <message>
        <source>. Por favor verifique.</source>
        <translation>. Please check.</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheSolicitacao</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Add Request to the Purchase Quotation</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Detalhe Solicitação</source>
        <translation>Request &amp;Detail</translation>
    </message>
    <message>
        <source>Últimas &amp;Compras</source>
        <translation>Last &amp;Purchases</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source> Estoque</source>
        <translation> Stock</translation>
    </message>
    <message>
        <source> Aplicação Direta</source>
        <translation> Direct Application</translation>
    </message>
    <message>
        <source> Itens Com Contrato</source>
        <translation> Items With Contract</translation>
    </message>
    <message>
        <source> Itens Sem Contrato</source>
        <translation> Items Without Contract</translation>
    </message>
    <message>
        <source>Família / Grupo</source>
        <translation>Family / Group</translation>
    </message>
    <message>
        <source>Solicitações Agrupadas</source>
        <translation>Grouped Requests</translation>
    </message>
    <message>
        <source>Solicitações de Compra Pendentes</source>
        <translation>Pending Purchase Requests</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Nome Família</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Nome Grupo</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Aplic. Direta</source>
        <translation>Direct Appl.</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Nome Solicitante</source>
        <translation>Requester Name</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Select at least one Request</translation>
    </message>
    <message>
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Adding material(s). Please wait...</translation>
    </message>
    <message>
        <source>A solicitação %1 é de outra empresa e não pode ser incluída neste processo de compras.</source>
        <translation>Request %1 belongs to another company and cannot be added to this purchase process.</translation>
    </message>
    <message>
        <source>Solicitações de Compra originadas de Lote são agrupadas e não poderão ser inseridas individualmente. Ao confirmar, todas as Solicitações relacionadas ao Lote serão incluídas! Deseja continuar?</source>
        <translation>Purchase requests that came from a batch are grouped and cannot be added one by one. On confirming, every request of the batch will be added! Do you want to continue?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are tracked items already and an untracked item may not be added. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are untracked items already and a tracked item may not be added. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>ATTENTION! A tracked item may not be added while there are suppliers without a BRC approval in force. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Material </source>
        <translation>ATTENTION! Material type </translation>
    </message>
    <message>
        <source> não está homologado para o fornecedor </source>
        <translation> is not approved for supplier </translation>
    </message>
    <message>
        <source>. Por favor verifique.</source>
        <translation>. Please check.</translation>
    </message>
    <message>
        <source>Não é permitido misturar solicitações de compras de &quot;Aplicação Direta&quot; e &quot;Estoque&quot;  no memso processo de compras</source>
        <translation>Purchase requests of &quot;Direct Application&quot; and &quot;Stock&quot; may not be mixed in the same purchase process</translation>
    </message>
    <message>
        <source>Família </source>
        <translation>Family </translation>
    </message>
    <message>
        <source> e Grupo </source>
        <translation> and Group </translation>
    </message>
    <message>
        <source>Objeto de Custo </source>
        <translation>Cost Object </translation>
    </message>
    <message>
        <source>Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de Alçada de compras tipo &quot;Estoque&quot; para a Família: </source>
        <translation>This request cannot be added to the purchase process because it has no &quot;Stock&quot; purchase approval rules for Family: </translation>
    </message>
    <message>
        <source> e o </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Grupo: </source>
        <translation>Group: </translation>
    </message>
    <message>
        <source>Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de Alçada de compras tipo &quot;Aplicação Direta&quot; para o </source>
        <translation>This request cannot be added to the purchase process because it has no &quot;Direct Application&quot; purchase approval rules for the </translation>
    </message>
    <message>
        <source>Objeto de Custo: </source>
        <translation>Cost Object: </translation>
    </message>
    <message>
        <source>Essa solicitação não pode ser incluída no processo de compras porque </source>
        <translation>This request cannot be added to the purchase process because </translation>
    </message>
    <message>
        <source> diverge da regra dos ítens já incluídos!</source>
        <translation> differs from the rule of the items already added!</translation>
    </message>
    <message>
        <source>A solicitação %1 não está mais pendente: outro usuário a incluiu em um processo de compras, baixou ou alterou.</source>
        <translation>Request %1 is no longer pending: another user added it to a purchase process, wrote it off or changed it.</translation>
    </message>
    <message>
        <source>Nenhuma solicitação do lote %1 está mais pendente para esta empresa: outro usuário as incluiu em um processo de compras, baixou ou alterou.</source>
        <translation>No request of batch %1 is pending for this company any more: another user added them to a purchase process, wrote them off or changed them.</translation>
    </message>
    <message>
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>The suppliers with a contract cannot all be added automatically, as that exceeds the limit of 5 suppliers in the quotation. Please add them by hand!</translation>
    </message>
    <message>
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>There is a supplier with a contract for this material. It will be added automatically.</translation>
    </message>
    <message>
        <source>Não Houve Compras no Período de </source>
        <translation>There were no purchases from </translation>
    </message>
    <message>
        <source> à </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>a Regra de Alçada para a </source>
        <translation>the approval rule for </translation>
    </message>
    <message>
        <source>a Regra de Alçada para o </source>
        <translation>the approval rule for </translation>
    </message>
    <message>
        <source>a Regra de Alçada (POR VALOR) para a </source>
        <translation>the approval rule (BY VALUE) for </translation>
    </message>
    <message>
        <source>a Regra de Alçada (POR VALOR) para o </source>
        <translation>the approval rule (BY VALUE) for </translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheVencedores</name>
    <message>
        <source>Vencedores</source>
        <translation>Winners</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Vencedor</source>
        <translation>Winner</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheVencedoresJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Type the justification for adding/removing winners of the purchase proposal</translation>
    </message>
    <message>
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Type the justification for a quantity above the requested one</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>The justification for adding/removing winners of the purchase process must be given!</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>The justification for a quantity above the requested one must be given!</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraEnviarOrdemCompra</name>
    <message>
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Enviar Orden(s) de Compra</source>
        <translation>Send Purchase Order(s)</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;lect All</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Não há conexão com o banco de dados.</source>
        <translation>There is no connection to the database.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a conexão dos anexos: %1</source>
        <translation>The attachments connection could not be opened: %1</translation>
    </message>
    <message>
        <source>O usuário não pertence ao papel da aplicação.</source>
        <translation>The user is not a member of the application role.</translation>
    </message>
    <message>
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>You must give the supplier(s) you want to send the purchase order to !</translation>
    </message>
    <message>
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>Do you want to send the E-Mail to every selected supplier ?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group, Purchasing tab of the Materials Parameters, was not given. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATTENTION: There is no data to send the email. Please check the parameters in the Company Register.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>ATTENTION! The Sender was not given in the Notification Process register. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group in the Materials Parameters was not given. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O fornecedor %1 - %2 não possui e-mail de compras válido. A ordem de compra %3 não foi enviada.</source>
        <translation>ATTENTION! The supplier %1 - %2 has no valid purchasing e-mail. The purchase order %3 was not sent.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.<byte value="xd"/>Os Arquivos abaixo não serão anexados.<byte value="xd"/>%2</source>
        <translation>ATTENTION: Each attached file must be at most %1 Mb.</translation>
    </message>
    <message>
        <source>Arquivo: %1 Processo: %2</source>
        <translation>File: %1 Process: %2</translation>
    </message>
    <message>
        <source>Arquivo: %1 Solicitação: %2/%3</source>
        <translation>File: %1 Request: %2/%3</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATTENTION: Error creating the email notification. Please try again.</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraHistorico</name>
    <message>
        <source>Histórico de Alterações Efetuadas</source>
        <translation>Change History</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraObservacao</name>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Observações e Histórico - </source>
        <translation>Remarks and History - </translation>
    </message>
    <message>
        <source>Observações e Histórico</source>
        <translation>Remarks and History</translation>
    </message>
    <message>
        <source>Observações &amp;Proposta</source>
        <translation>&amp;Proposal Remarks</translation>
    </message>
    <message>
        <source>Observações &amp;Fornecedor</source>
        <translation>&amp;Supplier Remarks</translation>
    </message>
    <message>
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>&amp;History of Material Changes</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>Observações e Histórico do Processo </source>
        <translation>Remarks and History of Process </translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Histórico Alterações Materiais</source>
        <translation>History of Material Changes</translation>
    </message>
    <message>
        <source>Observações Proposta</source>
        <translation>Proposal Remarks</translation>
    </message>
    <message>
        <source>Observações Fornecedor</source>
        <translation>Supplier Remarks</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraUltimasCompras</name>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Requested Qty</translation>
    </message>
    <message>
        <source>Últimas Compras</source>
        <translation>Last Purchases</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Quantidades Ajustadas</source>
        <translation>Adjusted Quantities</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Receipt Note</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qtde Atual</source>
        <translation>Current Qty</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Participante</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Qtde Ajustada</source>
        <translation>Adjusted Qty</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alterar Remessa</source>
        <translation>Change the justification</translation>
    </message>
    <message>
        <source>Justiticativa</source>
        <translation>Justification</translation>
    </message>
</context>
</TS>
