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
        <source>Os participantes (</source>
        <translation>The participants (</translation>
    </message>
    <message>
        <source>) ainda não encerraram a cotação !</source>
        <translation>) have not closed their quotation yet !</translation>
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
