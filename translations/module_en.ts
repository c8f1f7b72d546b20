<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>compras::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>compras::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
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
        <source>Empresa</source>
        <translation>Company</translation>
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
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>compras::ui</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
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
        <source>&amp;Aborta</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Repete</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignora</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
</context>
</TS>
