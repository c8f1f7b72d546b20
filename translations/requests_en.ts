<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>compras::requests::Meses</name>
    <message>
        <source>JAN</source>
        <translation>JAN</translation>
    </message>
    <message>
        <source>FEV</source>
        <translation>FEB</translation>
    </message>
    <message>
        <source>MAR</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>ABR</source>
        <translation>APR</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>JUN</source>
        <translation>JUN</translation>
    </message>
    <message>
        <source>JUL</source>
        <translation>JUL</translation>
    </message>
    <message>
        <source>AGO</source>
        <translation>AUG</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>NOV</source>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>DEC</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Detalhe_Solicitacao_Compra2_Novo</name>
    <message>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Purchase Request Detail</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tipo Solicitação</source>
        <translation>Request Type</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Prev. Entrega</source>
        <translation>Exp. Delivery</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Ordem Serviço</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Prioridade Compra?</source>
        <translation>Purchase Priority?</translation>
    </message>
    <message>
        <source>Classificação Consumo</source>
        <translation>Consumption Classification</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Atual</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mês atual</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Consumo Médio</source>
        <translation>Average Consumption</translation>
    </message>
    <message>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <source>Ordens Pendentes</source>
        <translation>Pending Orders</translation>
    </message>
    <message>
        <source>Preço da última compra</source>
        <translation>Last purchase price</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nome Arquivo</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Envia p/ Fornecedor</source>
        <translation>Send to Supplier</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Clique aqui para incluir um novo anexo</source>
        <translation>Click here to add a new attachment</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Add Attachment</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Delete Attachment</translation>
    </message>
    <message>
        <source>Visualizar Anexo</source>
        <translation>View Attachment</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Visualiza Anexo</source>
        <translation>View Attachment</translation>
    </message>
    <message>
        <source>Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!</source>
        <translation>Attention! The Expected Delivery must be filled in. Please check!</translation>
    </message>
    <message>
        <source>A data de solicitação (%1)</source>
        <translation>The request date (%1)</translation>
    </message>
    <message>
        <source>não pode ser maior do que a</source>
        <translation>cannot be later than the</translation>
    </message>
    <message>
        <source>data prevista para entrega (%1).</source>
        <translation>expected delivery date (%1).</translation>
    </message>
    <message>
        <source>É necessário informar o Empenho !</source>
        <translation>The Commitment must be given !</translation>
    </message>
    <message>
        <source>Precisa digitar Solicitante !</source>
        <translation>The Requester must be typed !</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>O arquivo %1 é grande demais para ser anexado (%2 MB; o limite é de %3 MB).</source>
        <translation>The file %1 is too large to be attached (%2 MB; the limit is %3 MB).</translation>
    </message>
    <message>
        <source>O arquivo %1 tem %2 MB, acima do limite de %3 MB por arquivo das notificações: ele não será enviado aos fornecedores com a ordem de compra.</source>
        <translation>The file %1 has %2 MB, above the limit of %3 MB per file of the notifications: it will not be sent to the suppliers with the purchase order.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>Deseja excluir o arquivo?</source>
        <translation>Delete the file?</translation>
    </message>
    <message>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! </source>
        <translation>This material cannot be bought, because its group is deactivated! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation is not possible with a blocked material !</translation>
    </message>
    <message>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>Material not registered for the given warehouse or not Existing !</translation>
    </message>
    <message>
        <source>Material não Existente !</source>
        <translation>Material not Existing !</translation>
    </message>
    <message>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família! !</source>
        <translation>The connected user may not request purchases of this Material. Check the permission &quot;Request Purchase&quot; in the register of Family groups! !</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>ATTENTION: The given Material has no default stock registered !</translation>
    </message>
    <message>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATTENTION: According to the identification of this material, it is not released for purchase ! </translation>
    </message>
    <message>
        <source>Objeto de Custo Inexistente !</source>
        <translation>Cost Object does not exist !</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object is not Active!!</translation>
    </message>
    <message>
        <source>Conta contábil inexistente !</source>
        <translation>Ledger account does not exist !</translation>
    </message>
    <message>
        <source>Empenho Inexistente !</source>
        <translation>Commitment does not exist !</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment Deactivated!!</translation>
    </message>
    <message>
        <source>Código conta contábil informado não existe</source>
        <translation>The given ledger account code does not exist</translation>
    </message>
    <message>
        <source>Conta contábil inválida para o material informado (Material: %1).</source>
        <translation>Ledger account not valid for the given material (Material: %1).</translation>
    </message>
    <message>
        <source>Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %1).</source>
        <translation>Only the ledger accounts set up on the &quot;Consumption&quot; tab of the register of this material&apos;s group may be used(Group: %1).</translation>
    </message>
    <message>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Ledger account not valid for this company</translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATTENTION: The warehouse %1 does not belong to the company %2, or does not belong to the material %3! Please check! </translation>
    </message>
    <message>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>Operation not allowed! Warehouse %1 deactivated for the Material %2! Check the register of Materials!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>Warehouse not registered or inactive in the System!</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>Employee does not exist !</translation>
    </message>
    <message>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>The user has no Permission for this Company! - Check!</translation>
    </message>
    <message>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>Service Order does not exist or is Closed!</translation>
    </message>
    <message>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>For the given material, the Application type must be Direct.</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Historico_Consumo_Compras</name>
    <message>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Purchase Request Query and Printing</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Solicitações</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Selecionar tudo ...</source>
        <translation>Select all ...</translation>
    </message>
    <message>
        <source>Ano Sol.</source>
        <translation>Req. Year</translation>
    </message>
    <message>
        <source>Nº Sol.</source>
        <translation>Req. No.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>Start Date or End Date cannot be empty !</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>Start Date cannot be later than End Date !</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>É necessário selecionar as solicitações !</source>
        <translation>The requests must be selected !</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <source>Solicitação de Compras</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Request:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Data de Necessidade:</source>
        <translation>Date Needed:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>ICMS Entrada:</source>
        <translation>ICMS In:</translation>
    </message>
    <message>
        <source>IPI Entrada:</source>
        <translation>IPI In:</translation>
    </message>
    <message>
        <source>ICMS Saída:</source>
        <translation>ICMS Out:</translation>
    </message>
    <message>
        <source>IPI Saída:</source>
        <translation>IPI Out:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumption in the last 6 months</translation>
    </message>
    <message>
        <source>Média de Consumo:</source>
        <translation>Average Consumption:</translation>
    </message>
    <message>
        <source>Est. Mínimo:</source>
        <translation>Min. Stock:</translation>
    </message>
    <message>
        <source>Qtd Estoque:</source>
        <translation>Stock Qty:</translation>
    </message>
    <message>
        <source>Lead Time:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <source>3 Últimas Compras</source>
        <translation>3 Latest Purchases</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Prev. Ent.</source>
        <translation>Exp. Del.</translation>
    </message>
    <message>
        <source>Qtd. Req.</source>
        <translation>Req. Qty</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Purchase Order:</translation>
    </message>
    <message>
        <source>4 Últimas Solicitações</source>
        <translation>4 Latest Requests</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Requested Qty</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:</source>
        <translation>ORDERS WITHOUT PROCESS, REQUEST NO.:</translation>
    </message>
    <message>
        <source>ORDEM_COMPRA NÃO ENTREGUE, Nº:</source>
        <translation>PURCHASE_ORDER NOT DELIVERED, NO.:</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Solicitacao_Compra2_Novo</name>
    <message>
        <source>Solicitação de Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Não Aprovadas</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <source>Em Compra</source>
        <translation>Being Bought</translation>
    </message>
    <message>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Executar consulta F9</source>
        <translation>Run query F9</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Baixar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Solicitação(ões)</source>
        <translation>Request(s)</translation>
    </message>
    <message>
        <source>Limpar Solicitação(ões)</source>
        <translation>Clear Request(s)</translation>
    </message>
    <message>
        <source>Executar Consulta</source>
        <translation>Run Query</translation>
    </message>
    <message>
        <source>Clique no registro e utilize Ctrl + A para seleção das solicitações</source>
        <translation>Click the record and use Ctrl + A to select the requests</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Nº Solicitação</source>
        <translation>Request No.</translation>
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
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Obj. de Custo</source>
        <translation>Cost Obj.</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Data Aprovação</source>
        <translation>Approval Date</translation>
    </message>
    <message>
        <source>Usuário Aprovação</source>
        <translation>Approval User</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>&amp;Cancelar baixa</source>
        <translation>&amp;Cancel closing</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tipo selecionado incorreto!! Selecione outro.</source>
        <translation>Wrong type selected!! Select another.</translation>
    </message>
    <message>
        <source>Solicitação(ões) inválida(s): %1. Informe apenas números de solicitação separados por vírgula.</source>
        <translation>Invalid request(s): %1. Give only request numbers separated by commas.</translation>
    </message>
    <message>
        <source>Selecione a(s) solicitação(ões) primeiro!</source>
        <translation>Select the request(s) first!</translation>
    </message>
    <message>
        <source>Deseja baixar o(s) registro(s) selecionado(s) ?</source>
        <translation>Close the selected record(s) ?</translation>
    </message>
    <message>
        <source>Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?</source>
        <translation>Cancel the closing of these record(s) ?</translation>
    </message>
    <message>
        <source>Registro(s) não baixado(s)!</source>
        <translation>Record(s) not closed!</translation>
    </message>
    <message>
        <source>Baixa(s) cancelada(s)!</source>
        <translation>Closing(s) cancelled!</translation>
    </message>
    <message>
        <source>Registro(s) baixado(s)!!</source>
        <translation>Record(s) closed!!</translation>
    </message>
    <message>
        <source>Registro(s) cancelado(s)!!</source>
        <translation>Record(s) cancelled!!</translation>
    </message>
    <message>
        <source>Não baixada(s) (inexistentes, de empresas sem permissão ou já baixadas): %1</source>
        <translation>Not closed (nonexistent, of companies without permission or closed already): %1</translation>
    </message>
    <message>
        <source>Não reabertas (inexistentes, de empresas sem permissão ou não baixadas): %1</source>
        <translation>Not reopened (nonexistent, of companies without permission or not closed): %1</translation>
    </message>
    <message>
        <source>A solicitação de compra %1/%2 já foi comprada pela ordem de compra %3/%4 e não pode ser excluída.</source>
        <translation>The purchase request %1/%2 was bought by the purchase order %3/%4 and cannot be deleted.</translation>
    </message>
    <message>
        <source>A solicitação de compra %1/%2 pertence ao processo de compra %3/%4 e não pode ser excluída.</source>
        <translation>The purchase request %1/%2 belongs to the purchase process %3/%4 and cannot be deleted.</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation is not possible with a blocked material !</translation>
    </message>
    <message>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>The material does not belong to the given warehouse, check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATTENTION: This material has no default conversion unit !</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não está liberado para compra.</source>
        <translation>ATTENTION: This material is not released for purchase.</translation>
    </message>
    <message>
        <source>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>Please contact the Purchasing Department.</translation>
    </message>
    <message>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATTENTION: According to the identification of this material, it is not released for purchase ! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATTENTION: No cost object given for the current user. Check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATTENTION: The current user may not use the given cost object !</translation>
    </message>
    <message>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>The quantity must be greater than ZERO !</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger Account not valid, not of the company or not visible in the Finance Module! It must be set up in the Chart of Accounts register! </translation>
    </message>
    <message>
        <source>Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? </source>
        <translation>There are pending Purchase Requests/Purchase Orders of this material already. Do you really want to continue? </translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Solicitacao_Compra2_Novo_Legenda</name>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Não Aprovadas</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <source>Em Compra</source>
        <translation>Being Bought</translation>
    </message>
    <message>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Closed</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_SolicitacoesPendentes</name>
    <message>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
</context>
</TS>
