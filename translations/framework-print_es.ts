<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
    <context>
        <name>compras::TF_Loading</name>
        <message>
            <source>F_Loading</source>
            <translation>F_Loading</translation>
        </message>
        <message>
            <source>Por favor aguarde. Processanando as informações...</source>
            <translation>Por favor espere. Procesando las informaciones...</translation>
        </message>
        <message>
            <source>por favor aguarde</source>
            <translation>por favor espere</translation>
        </message>
    </context>
    <context>
        <name>compras::TF_Preview</name>
        <message>
            <source>Visualização</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Paginación</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Próxima página</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Última página</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Ir a la página ...</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Largura da Página</source>
            <translation>Ancho de la Página</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Página Entera</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Tamaño Normal</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Imprime</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Ir a página ...</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>compras::TF_Print_Form</name>
        <message>
            <source>Relatorio</source>
            <translation>Informe</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>&amp;Visualiza</translation>
        </message>
        <message>
            <source>Exibe o relatório no vídeo</source>
            <translation>Muestra el informe en pantalla</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprime o relatório</source>
            <translation>Imprime el informe</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fecha a tela</source>
            <translation>Cierra la pantalla</translation>
        </message>
    </context>
    <context>
        <name>compras::TF_Relatorio_Default</name>
        <message>
            <source>Título do Relatório</source>
            <translation>Título del Informe</translation>
        </message>
        <message>
            <source>KORVA - Sistemas Corporativos</source>
            <translation>KORVA - Sistemas Corporativos</translation>
        </message>
        <message>
            <source>Emissão:</source>
            <translation>Emisión:</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Página:</translation>
        </message>
    </context>
    <context>
        <name>compras::TF_Relatorio_Default5</name>
        <message>
            <source>Visualização</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>Título do Relatório</source>
            <translation>Título del Informe</translation>
        </message>
        <message>
            <source> KORVA - Sistemas Corporativos</source>
            <translation> KORVA - Sistemas Corporativos</translation>
        </message>
        <message>
            <source>Emissão:</source>
            <translation>Emisión:</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Página:</translation>
        </message>
    </context>
    <context>
        <name>compras::report</name>
        <message>
            <source>Salvar como</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Informe o nome do arquivo do relatório.</source>
            <translation>Informe el nombre del archivo del informe.</translation>
        </message>
        <message>
            <source>Arquivos PDF (*.pdf)</source>
            <translation>Archivos PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Planilhas (*.xlsx *.xls)</source>
            <translation>Planillas (*.xlsx *.xls)</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1.</source>
            <translation>No fue posible grabar el archivo %1.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar a impressão.</source>
            <translation>No fue posible iniciar la impresión.</translation>
        </message>
    </context>
    <context>
        <name>compras::report::ReportViewer</name>
        <message>
            <source>Gerando o relatório...</source>
            <translation>Generando el informe...</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Página %1 de %2</translation>
        </message>
        <message>
            <source>Imprimindo...</source>
            <translation>Imprimiendo...</translation>
        </message>
    </context>
</TS>
