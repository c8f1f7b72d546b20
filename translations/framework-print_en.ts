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
        <name>compras::report</name>
        <message>
            <source>Salvar como</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>Informe o nome do arquivo do relatório.</source>
            <translation>Enter the name of the report's file.</translation>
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
