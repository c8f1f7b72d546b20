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
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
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
