<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>CatalogoErros</name>
    <message>
        <source>(vazio)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>Se perdió la conexión con la base de datos.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>El registro fue modificado o eliminado por otro usuario.</translation>
    </message>
    <message>
        <source>O registro não existe mais.</source>
        <translation>El registro ya no existe.</translation>
    </message>
    <message>
        <source>%1 passou de %2 para %3.</source>
        <translation>%1 pasó de %2 a %3.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é permitido em %2.</source>
        <translation>El valor &quot;%1&quot; no está permitido en %2.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Já existe um registro com estes dados (%1).</source>
        <translation>Ya existe un registro con estos datos (%1).</translation>
    </message>
    <message>
        <source>Não é possível excluir ou alterar este registro: há registros que dependem dele (%1).</source>
        <translation>No es posible borrar o modificar este registro: hay registros que dependen de él (%1).</translation>
    </message>
    <message>
        <source>O registro relacionado não existe (%1).</source>
        <translation>El registro relacionado no existe (%1).</translation>
    </message>
    <message>
        <source>Valor não permitido: a regra %1 não foi atendida.</source>
        <translation>Valor no permitido: la regla %1 no se cumplió.</translation>
    </message>
    <message>
        <source>O campo %1 deve ser informado.</source>
        <translation>Debe informarse el campo %1.</translation>
    </message>
    <message>
        <source>Valor inválido: %2</source>
        <translation>Valor inválido: %2</translation>
    </message>
    <message>
        <source>Você não tem permissão para executar esta operação.</source>
        <translation>Usted no tiene permiso para ejecutar esta operación.</translation>
    </message>
    <message>
        <source>O registro está em uso por outro usuário. Tente novamente.</source>
        <translation>El registro está en uso por otro usuario. Intente nuevamente.</translation>
    </message>
    <message>
        <source>O valor informado para %1 não é um número permitido.</source>
        <translation>El valor informado para %1 no es un número permitido.</translation>
    </message>
    <message>
        <source>A operação foi cancelada.</source>
        <translation>La operación fue cancelada.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é permitido em %2: o menor valor aceito é %3.</source>
        <translation>El valor &quot;%1&quot; no está permitido en %2: el menor valor aceptado es %3.</translation>
    </message>
    <message>
        <source>%1 deve ser informado.</source>
        <translation>%1 debe ser informado.</translation>
    </message>
    <message>
        <source>O valor informado em %1 não está cadastrado.</source>
        <translation>El valor informado en %1 no está registrado.</translation>
    </message>
    <message>
        <source>O valor informado em %1 não é permitido.</source>
        <translation>El valor informado en %1 no está permitido.</translation>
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
<context>
    <name>compras::EsperaInstrucao</name>
    <message>
        <source>Aguarde</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>O banco de dados ainda está trabalhando. Aguarde ou cancele a operação.</source>
        <translation>La base de datos todavía está trabajando. Aguarde o cancele la operación.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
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
        <translation>Cancelar</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Não foi possível abrir &quot;%1&quot;: não há um programa registrado no sistema para este tipo de arquivo.</source>
        <translation>No fue posible abrir &quot;%1&quot;: no hay un programa registrado en el sistema para este tipo de archivo.</translation>
    </message>
</context>
</TS>
