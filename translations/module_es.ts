<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
    <context>
        <name>compras::ui</name>
        <message>
            <source>&amp;Sim</source>
            <translation>&amp;Si</translation>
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Repete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Ignora</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Todos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advertência</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
    </context>
</TS>
