<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>compras::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Deseja conectar novamente?
Os dados digitados e ainda não gravados continuam nas telas, para serem gravados outra vez.</source>
        <translation>Se perdió la conexión con la base de datos. ¿Desea conectarse de nuevo?
Los datos digitados y aún no grabados siguen en las pantallas, para grabarlos otra vez.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi restabelecida.</source>
        <translation>Se restableció la conexión con la base de datos.</translation>
    </message>
    <message>
        <source>Não foi possível conectar novamente ao banco de dados:
%1</source>
        <translation>No fue posible conectarse de nuevo a la base de datos:
%1</translation>
    </message>
</context>
<context>
    <name>compras::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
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
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
</TS>
