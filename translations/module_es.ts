<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>compras::PastaTemporaria</name>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No fue posible crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>compras::ui</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Aborta</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Repete</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignora</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informacíon</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>compras::ArquivosTemporarios</name>
    <message>
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>No fue posible crear la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>A pasta temporária %1 não pertence ao usuário.</source>
        <translation>La carpeta temporal %1 no pertenece al usuario.</translation>
    </message>
    <message>
        <source>Não foi possível proteger a pasta temporária %1.</source>
        <translation>No fue posible proteger la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
</TS>
