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
        <source>A conexão com o banco de dados foi perdida. Deseja conectar novamente?
Os dados digitados e ainda não gravados continuam nas telas, para serem gravados outra vez.</source>
        <translation>The connection to the database was lost. Do you want to connect again?
The data typed and not yet saved stay on the screens, to be saved again.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi restabelecida.</source>
        <translation>The connection to the database was re-established.</translation>
    </message>
    <message>
        <source>Não foi possível conectar novamente ao banco de dados:
%1</source>
        <translation>Could not connect to the database again:
%1</translation>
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
</TS>
