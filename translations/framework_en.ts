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
    <name>compras::framework::PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation type="unfinished">Close the window</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_DetailGrid2</name>
    <message>
        <source>F_DetailGrid2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_DetailGrid5</name>
    <message>
        <source>F_DetailGrid5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation type="unfinished">Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation type="unfinished">Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_EntryGrid5</name>
    <message>
        <source>EntryGrid5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation type="unfinished">Close the window</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critério</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Igual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O critério deve ser uma única condição, completa entre parênteses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TFilter</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::framework::TcxGridDBTableView</name>
    <message>
        <source>&lt;Nenhum registro para exibir&gt;</source>
        <translation type="unfinished"></translation>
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
