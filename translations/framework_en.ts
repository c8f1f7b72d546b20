<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>compras::TF_Loading</name>
    <message>
        <source>F_Loading</source>
        <translation>F_Loading</translation>
    </message>
    <message>
        <source>Por favor aguarde. Processanando as informações...</source>
        <translation>Please wait. Processing the information...</translation>
    </message>
    <message>
        <source>por favor aguarde</source>
        <translation>please wait</translation>
    </message>
</context>
<context>
    <name>compras::TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>compras::TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>compras::TF_Relatorio_Default</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source>KORVA - Sistemas Corporativos</source>
        <translation>KORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>compras::TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source> KORVA - Sistemas Corporativos</source>
        <translation> KORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>compras::framework::FormBase</name>
    <message>
        <source>A conexão com o banco de dados foi perdida e o que esta tela tem a gravar não pôde ser gravado.</source>
        <translation>The connection to the database was lost and what this screen has to save could not be saved.</translation>
    </message>
    <message>
        <source>O que esta tela tem a gravar não pôde ser gravado: outro usuário alterou ou excluiu os mesmos dados.</source>
        <translation>What this screen has to save could not be saved: another user changed or deleted the same data.</translation>
    </message>
    <message>
        <source>Deseja fechar a tela e descartar as alterações não gravadas?</source>
        <translation>Do you want to close the screen and discard the unsaved changes?</translation>
    </message>
</context>
<context>
    <name>compras::framework::PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wercase</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_DetailGrid2</name>
    <message>
        <source>F_DetailGrid2</source>
        <translation>F_DetailGrid2</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you save record?</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_DetailGrid5</name>
    <message>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_EntryGrid2</name>
    <message>
        <source>F_EntryGrid2</source>
        <translation>F_EntryGrid2</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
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
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a check report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_EntryGrid5</name>
    <message>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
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
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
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
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a check report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_FiltroGlobal</name>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Different from</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or Equal</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or Equal</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open Parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close Parenthesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>O critério deve ser uma única condição, completa entre parênteses.</source>
        <translation>The criterion must be a single condition, complete within parentheses.</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Check that the SELECTION CRITERIA have no errors.</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected !</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Valid style : DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Notify</name>
    <message>
        <source>Notificação</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar Notificação</source>
        <translation>Send Notification</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Selecionar o Assunto</source>
        <translation>Select the Subject</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Destinatários</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Adicionar outro e-mail da entidade</source>
        <translation>Add another e-mail of the entity</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Anexar Arquivo</source>
        <translation>Attach File</translation>
    </message>
    <message>
        <source>Remover Anexo</source>
        <translation>Remove Attachment</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Arquivo &quot; %1&quot; já foi anexado. Por favor verifique.</source>
        <translation>ATTENTION: The File &quot; %1&quot; has already been attached. Please check.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Tipo de Email</source>
        <translation>Email Type</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financial</translation>
    </message>
    <message>
        <source>Compras</source>
        <translation>Purchasing</translation>
    </message>
    <message>
        <source>Pessoal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Comercial</source>
        <translation>Commercial</translation>
    </message>
    <message>
        <source>Exportação</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Transferencia de Arquivos</source>
        <translation>File Transfer</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Mensagem para a Entidade: %1!</source>
        <translation>A Message Must Be Given for the Entity: %1!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Remetente para a Entidade: %1!</source>
        <translation>The Sender Must Be Given for the Entity: %1!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Assunto para a Entidade: %1!</source>
        <translation>The Subject Must Be Given for the Entity: %1!</translation>
    </message>
    <message>
        <source>É Necessário informar o Email para a Entidade: %1!</source>
        <translation>The Email Must Be Given for the Entity: %1!</translation>
    </message>
    <message>
        <source>Email Inválido para a Entidade: %1!</source>
        <translation>Invalid Email for the Entity: %1!</translation>
    </message>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: %1</source>
        <translation>Error creating Notification Attachment. Error: %1</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: %1</source>
        <translation>Error creating Notification. Error: %1</translation>
    </message>
    <message>
        <source>Deseja Enviar as Notificações?</source>
        <translation>Do you want to Send the Notifications?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>ATTENTION! There is no selected recipient. Please check.</translation>
    </message>
    <message>
        <source>Notificações Geradas com Sucesso!</source>
        <translation>Notifications Created Successfully!</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the whole contents of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the statuses, &quot;Active&quot; or &quot;Inactive&quot; !</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>compras::framework::TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>compras::framework::TcxGridDBTableView</name>
    <message>
        <source>&lt;Nenhum registro para exibir&gt;</source>
        <translation>&lt;No records to display&gt;</translation>
    </message>
</context>
<context>
    <name>compras::report</name>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Informe o nome do arquivo do relatório.</source>
        <translation>Enter the name of the report&apos;s file.</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Planilhas (*.xlsx *.xls)</source>
        <translation>Spreadsheets (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
    </message>
</context>
<context>
    <name>compras::report::ReportViewer</name>
    <message>
        <source>Gerando o relatório...</source>
        <translation>Generating the report...</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Imprimindo...</source>
        <translation>Printing...</translation>
    </message>
</context>
</TS>
