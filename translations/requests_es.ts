<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>compras::requests::Meses</name>
    <message>
        <source>JAN</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>FEV</source>
        <translation>FEB</translation>
    </message>
    <message>
        <source>MAR</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>ABR</source>
        <translation>ABR</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>JUN</source>
        <translation>JUN</translation>
    </message>
    <message>
        <source>JUL</source>
        <translation>JUL</translation>
    </message>
    <message>
        <source>AGO</source>
        <translation>AGO</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>NOV</source>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>DIC</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Detalhe_Solicitacao_Compra2_Novo</name>
    <message>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Detalle Solicitud de Compra</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Tipo Solicitação</source>
        <translation>Tipo Solicitud</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Prev. Entrega</source>
        <translation>Prev. Entrega</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Ordem Serviço</source>
        <translation>Orden Servicio</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Prioridade Compra?</source>
        <translation>¿Prioridad Compra?</translation>
    </message>
    <message>
        <source>Classificação Consumo</source>
        <translation>Clasificación Consumo</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Atual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mês atual</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Consumo Médio</source>
        <translation>Consumo Medio</translation>
    </message>
    <message>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
    </message>
    <message>
        <source>Ordens Pendentes</source>
        <translation>Órdenes Pendientes</translation>
    </message>
    <message>
        <source>Preço da última compra</source>
        <translation>Precio de la última compra</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Nome Arquivo</source>
        <translation>Nombre Archivo</translation>
    </message>
    <message>
        <source>Envia p/ Fornecedor</source>
        <translation>Envía a Proveedor</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Clique aqui para incluir um novo anexo</source>
        <translation>Haga clic aquí para incluir un nuevo adjunto</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Agrega Adjunto</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Elimina Adjunto</translation>
    </message>
    <message>
        <source>Visualizar Anexo</source>
        <translation>Visualizar Adjunto</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Visualiza Anexo</source>
        <translation>Visualiza Adjunto</translation>
    </message>
    <message>
        <source>Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!</source>
        <translation>¡Atención! La Previsión de Entrega debe completarse. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A data de solicitação (%1)</source>
        <translation>La fecha de solicitud (%1)</translation>
    </message>
    <message>
        <source>não pode ser maior do que a</source>
        <translation>no puede ser mayor que la</translation>
    </message>
    <message>
        <source>data prevista para entrega (%1).</source>
        <translation>fecha prevista de entrega (%1).</translation>
    </message>
    <message>
        <source>É necessário informar o Empenho !</source>
        <translation>¡Es necesario informar el Compromiso !</translation>
    </message>
    <message>
        <source>Precisa digitar Solicitante !</source>
        <translation>¡Debe digitar el Solicitante !</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>O arquivo %1 é grande demais para ser anexado (%2 MB; o limite é de %3 MB).</source>
        <translation>El archivo %1 es demasiado grande para adjuntarlo (%2 MB; el límite es de %3 MB).</translation>
    </message>
    <message>
        <source>O arquivo %1 tem %2 MB, acima do limite de %3 MB por arquivo das notificações: ele não será enviado aos fornecedores com a ordem de compra.</source>
        <translation>El archivo %1 tiene %2 MB, por encima del límite de %3 MB por archivo de las notificaciones: no se enviará a los proveedores con la orden de compra.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Deseja excluir o arquivo?</source>
        <translation>¿Desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! </source>
        <translation>¡No será posible comprar este material, pues su grupo está desactivado! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado !</translation>
    </message>
    <message>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>¡Material no registrado para el almacén informado o no Existente !</translation>
    </message>
    <message>
        <source>Material não Existente !</source>
        <translation>¡Material no Existente !</translation>
    </message>
    <message>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família! !</source>
        <translation>El usuario conectado no tiene permiso para solicitar compra de este Material. ¡Verificar el permiso &quot;Solicitar Compra&quot; en el registro de grupos de Familia! !</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>ATENCIÓN: ¡El Material informado no tiene un stock estándar registrado !</translation>
    </message>
    <message>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATENCIÓN: ¡De acuerdo con la identificación de este material, no está liberado para compra ! </translation>
    </message>
    <message>
        <source>Objeto de Custo Inexistente !</source>
        <translation>¡Objeto de Costo Inexistente !</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>Conta contábil inexistente !</source>
        <translation>¡Cuenta contable inexistente !</translation>
    </message>
    <message>
        <source>Empenho Inexistente !</source>
        <translation>¡Compromiso Inexistente !</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <source>Código conta contábil informado não existe</source>
        <translation>El código de cuenta contable informado no existe</translation>
    </message>
    <message>
        <source>Conta contábil inválida para o material informado (Material: %1).</source>
        <translation>Cuenta contable inválida para el material informado (Material: %1).</translation>
    </message>
    <message>
        <source>Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %1).</source>
        <translation>Solo se permitirá el uso de las cuentas contables configuradas en la pestaña &quot;Consumo&quot; del registro del grupo de este material(Grupo: %1).</translation>
    </message>
    <message>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Cuenta contable inválida para esta empresa</translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATENCIÓN: ¡El almacén %1 no pertenece a la empresa %2, o no pertenece al material %3! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>¡Operación no permitida! ¡Almacén %1 desactivado para el Material %2! ¡Verifique el registro de Materiales!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>¡Almacén no registrado o inactivo en el Sistema!</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>¡Empleado Inexistente !</translation>
    </message>
    <message>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>¡El usuario no tiene Permiso para esta Empresa! - ¡Verifique!</translation>
    </message>
    <message>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>¡Orden de Servicio Inexistente o Cerrada!</translation>
    </message>
    <message>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>Para el material informado, el tipo de Aplicación debe ser Directa.</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Historico_Consumo_Compras</name>
    <message>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Consulta e Impresión de Solicitudes de Compra</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Solicitações</source>
        <translation>Solicitudes</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Selecionar tudo ...</source>
        <translation>Seleccionar todo ...</translation>
    </message>
    <message>
        <source>Ano Sol.</source>
        <translation>Año Sol.</translation>
    </message>
    <message>
        <source>Nº Sol.</source>
        <translation>Nº Sol.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>¡La Fecha Inicial o la Fecha Final no puede ser nula !</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>¡La Fecha Inicial no puede ser mayor que la Fecha Final !</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>É necessário selecionar as solicitações !</source>
        <translation>¡Es necesario seleccionar las solicitudes !</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <source>Solicitação de Compras</source>
        <translation>Solicitud de Compras</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Data de Necessidade:</source>
        <translation>Fecha de Necesidad:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>ICMS Entrada:</source>
        <translation>ICMS Entrada:</translation>
    </message>
    <message>
        <source>IPI Entrada:</source>
        <translation>IPI Entrada:</translation>
    </message>
    <message>
        <source>ICMS Saída:</source>
        <translation>ICMS Salida:</translation>
    </message>
    <message>
        <source>IPI Saída:</source>
        <translation>IPI Salida:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumo en los últimos 6 meses</translation>
    </message>
    <message>
        <source>Média de Consumo:</source>
        <translation>Promedio de Consumo:</translation>
    </message>
    <message>
        <source>Est. Mínimo:</source>
        <translation>Stock Mínimo:</translation>
    </message>
    <message>
        <source>Qtd Estoque:</source>
        <translation>Cant. Stock:</translation>
    </message>
    <message>
        <source>Lead Time:</source>
        <translation>Plazo de Entrega:</translation>
    </message>
    <message>
        <source>3 Últimas Compras</source>
        <translation>3 Últimas Compras</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Prev. Ent.</source>
        <translation>Prev. Ent.</translation>
    </message>
    <message>
        <source>Qtd. Req.</source>
        <translation>Cant. Sol.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Orden Compra:</translation>
    </message>
    <message>
        <source>4 Últimas Solicitações</source>
        <translation>4 Últimas Solicitudes</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:</source>
        <translation>PEDIDOS SIN PROCESO, SOLICITUD Nº:</translation>
    </message>
    <message>
        <source>ORDEM_COMPRA NÃO ENTREGUE, Nº:</source>
        <translation>ORDEN_COMPRA NO ENTREGADA, Nº:</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Solicitacao_Compra2_Novo</name>
    <message>
        <source>Solicitação de Compra</source>
        <translation>Solicitud de Compra</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>Não Aprovadas</source>
        <translation>No Aprobadas</translation>
    </message>
    <message>
        <source>Em Compra</source>
        <translation>En Compra</translation>
    </message>
    <message>
        <source>Compradas</source>
        <translation>Compradas</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Executar consulta F9</source>
        <translation>Ejecutar consulta F9</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Baixar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Solicitação(ões)</source>
        <translation>Solicitud(es)</translation>
    </message>
    <message>
        <source>Limpar Solicitação(ões)</source>
        <translation>Limpiar Solicitud(es)</translation>
    </message>
    <message>
        <source>Executar Consulta</source>
        <translation>Ejecutar Consulta</translation>
    </message>
    <message>
        <source>Clique no registro e utilize Ctrl + A para seleção das solicitações</source>
        <translation>Haga clic en el registro y utilice Ctrl + A para seleccionar las solicitudes</translation>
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
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Nº Solicitação</source>
        <translation>Nº Solicitud</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Obj. de Custo</source>
        <translation>Obj. de Costo</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Data Aprovação</source>
        <translation>Fecha Aprobación</translation>
    </message>
    <message>
        <source>Usuário Aprovação</source>
        <translation>Usuario Aprobación</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>&amp;Cancelar baixa</source>
        <translation>&amp;Cancelar cierre</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tipo selecionado incorreto!! Selecione outro.</source>
        <translation>¡¡Tipo seleccionado incorrecto!! Seleccione otro.</translation>
    </message>
    <message>
        <source>Solicitação(ões) inválida(s): %1. Informe apenas números de solicitação separados por vírgula.</source>
        <translation>Solicitud(es) inválida(s): %1. Informe solo números de solicitud separados por coma.</translation>
    </message>
    <message>
        <source>Selecione a(s) solicitação(ões) primeiro!</source>
        <translation>¡Seleccione la(s) solicitud(es) primero!</translation>
    </message>
    <message>
        <source>Deseja baixar o(s) registro(s) selecionado(s) ?</source>
        <translation>¿Desea cerrar el(los) registro(s) seleccionado(s) ?</translation>
    </message>
    <message>
        <source>Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?</source>
        <translation>¿Desea cancelar el(los) cierre(s) de este(os) registro(s) ?</translation>
    </message>
    <message>
        <source>Registro(s) não baixado(s)!</source>
        <translation>¡Registro(s) no cerrado(s)!</translation>
    </message>
    <message>
        <source>Baixa(s) cancelada(s)!</source>
        <translation>¡Cierre(s) cancelado(s)!</translation>
    </message>
    <message>
        <source>Registro(s) baixado(s)!!</source>
        <translation>¡¡Registro(s) cerrado(s)!!</translation>
    </message>
    <message>
        <source>Registro(s) cancelado(s)!!</source>
        <translation>¡¡Registro(s) cancelado(s)!!</translation>
    </message>
    <message>
        <source>Não baixada(s) (inexistentes, de empresas sem permissão ou já baixadas): %1</source>
        <translation>No cerrada(s) (inexistentes, de empresas sin permiso o ya cerradas): %1</translation>
    </message>
    <message>
        <source>Não reabertas (inexistentes, de empresas sem permissão ou não baixadas): %1</source>
        <translation>No reabiertas (inexistentes, de empresas sin permiso o no cerradas): %1</translation>
    </message>
    <message>
        <source>A solicitação de compra %1/%2 já foi comprada pela ordem de compra %3/%4 e não pode ser excluída.</source>
        <translation>La solicitud de compra %1/%2 ya fue comprada por la orden de compra %3/%4 y no puede eliminarse.</translation>
    </message>
    <message>
        <source>A solicitação de compra %1/%2 pertence ao processo de compra %3/%4 e não pode ser excluída.</source>
        <translation>La solicitud de compra %1/%2 pertenece al proceso de compra %3/%4 y no puede eliminarse.</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado !</translation>
    </message>
    <message>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>¡El material no pertenece al almacén informado, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATENCIÓN: ¡Este material no tiene una unidad de conversión predeterminada !</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não está liberado para compra.</source>
        <translation>ATENCIÓN: Este material no está liberado para compra.</translation>
    </message>
    <message>
        <source>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>Por favor, póngase en contacto con el Departamento de Compras.</translation>
    </message>
    <message>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATENCIÓN: ¡De acuerdo con la identificación de este material, no está liberado para compra ! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATENCIÓN: Objeto de costo no informado para el usuario actual. ¡Verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATENCIÓN: ¡El usuario actual no tiene permiso para utilizar el objeto de costo informado !</translation>
    </message>
    <message>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>¡La cantidad debe ser mayor que CERO !</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? </source>
        <translation>Ya existen Solicitudes de Compra/Órdenes de Compra pendientes de este material. ¿Realmente desea continuar? </translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_Solicitacao_Compra2_Novo_Legenda</name>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>Não Aprovadas</source>
        <translation>No Aprobadas</translation>
    </message>
    <message>
        <source>Em Compra</source>
        <translation>En Compra</translation>
    </message>
    <message>
        <source>Compradas</source>
        <translation>Compradas</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Cerradas</translation>
    </message>
</context>
<context>
    <name>compras::requests::TF_SolicitacoesPendentes</name>
    <message>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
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
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
</context>
</TS>
