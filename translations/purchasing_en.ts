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
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>The temporary folder %1 could not be created.</translation>
    </message>
    <message>
        <source>A pasta temporária %1 não pertence ao usuário.</source>
        <translation>The temporary folder %1 does not belong to the user.</translation>
    </message>
    <message>
        <source>Não foi possível proteger a pasta temporária %1.</source>
        <translation>The temporary folder %1 could not be protected.</translation>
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
        <source>fornecedor %1</source>
        <translation>supplier %1</translation>
    </message>
    <message>
        <source>O anexo &quot;%1&quot; não foi aberto: arquivos deste tipo podem executar programas no computador. Abra-o fora do sistema, somente se confiar na sua origem.</source>
        <translation>The attachment &quot;%1&quot; was not opened: files of this type can run programs on the computer. Open it outside the system, only if you trust where it came from.</translation>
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
</TS>
