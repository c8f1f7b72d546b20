<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CatalogoErros</name>
    <message>
        <source>(vazio)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>The connection to the database was lost.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>The record was changed or deleted by another user.</translation>
    </message>
    <message>
        <source>O registro não existe mais.</source>
        <translation>The record no longer exists.</translation>
    </message>
    <message>
        <source>%1 passou de %2 para %3.</source>
        <translation>%1 changed from %2 to %3.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é permitido em %2.</source>
        <translation>The value &quot;%1&quot; is not allowed in %2.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Já existe um registro com estes dados (%1).</source>
        <translation>A record with these data already exists (%1).</translation>
    </message>
    <message>
        <source>Não é possível excluir ou alterar este registro: há registros que dependem dele (%1).</source>
        <translation>This record cannot be deleted or changed: other records depend on it (%1).</translation>
    </message>
    <message>
        <source>O registro relacionado não existe (%1).</source>
        <translation>The related record does not exist (%1).</translation>
    </message>
    <message>
        <source>Valor não permitido: a regra %1 não foi atendida.</source>
        <translation>Value not allowed: the rule %1 was not met.</translation>
    </message>
    <message>
        <source>O campo %1 deve ser informado.</source>
        <translation>The field %1 must be filled in.</translation>
    </message>
    <message>
        <source>Valor inválido: %2</source>
        <translation>Invalid value: %2</translation>
    </message>
    <message>
        <source>Você não tem permissão para executar esta operação.</source>
        <translation>You are not allowed to carry out this operation.</translation>
    </message>
    <message>
        <source>O registro está em uso por outro usuário. Tente novamente.</source>
        <translation>The record is in use by another user. Try again.</translation>
    </message>
    <message>
        <source>O valor informado para %1 não é um número permitido.</source>
        <translation>The value given for %1 is not an allowed number.</translation>
    </message>
    <message>
        <source>A operação foi cancelada.</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não é permitido em %2: o menor valor aceito é %3.</source>
        <translation>The value &quot;%1&quot; is not allowed in %2: the smallest value accepted is %3.</translation>
    </message>
    <message>
        <source>%1 deve ser informado.</source>
        <translation>%1 must be filled in.</translation>
    </message>
    <message>
        <source>O valor informado em %1 não está cadastrado.</source>
        <translation>The value entered in %1 is not registered.</translation>
    </message>
    <message>
        <source>O valor informado em %1 não é permitido.</source>
        <translation>The value entered in %1 is not allowed.</translation>
    </message>
</context>
<context>
    <name>compras::ArquivosTemporarios</name>
    <message>
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>Could not create the temporary folder %1.</translation>
    </message>
    <message>
        <source>A pasta temporária %1 não pertence ao usuário.</source>
        <translation>The temporary folder %1 does not belong to the user.</translation>
    </message>
    <message>
        <source>Não foi possível proteger a pasta temporária %1.</source>
        <translation>Could not protect the temporary folder %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>compras::EsperaInstrucao</name>
    <message>
        <source>Aguarde</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>O banco de dados ainda está trabalhando. Aguarde ou cancele a operação.</source>
        <translation>The database is still working. Wait or cancel the operation.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>compras::PastaTemporaria</name>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>The temporary folder could not be created: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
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
    <message>
        <source>Não foi possível abrir &quot;%1&quot;: não há um programa registrado no sistema para este tipo de arquivo.</source>
        <translation>Could not open &quot;%1&quot;: the system has no program registered for this type of file.</translation>
    </message>
</context>
</TS>
