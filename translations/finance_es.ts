<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>compras::finance::TF_CondicaoPagamentoCompra</name>
    <message>
        <source>Condições Pagamento</source>
        <translation>Condiciones Pago</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Desconto(%)</source>
        <translation>Descuento(%)</translation>
    </message>
    <message>
        <source>Globais</source>
        <translation>Globales</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_CondicaoPagamentoCompraDetalhe</name>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation>Detalles Condición Pago</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma Pago</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Gerar Adiantamento</source>
        <translation>Generar Anticipo</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Añade</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Incluye Ítems del Pedido</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Borra Ítems del Pedido</translation>
    </message>
    <message>
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>La suma del porcentaje de las cuotas no alcanzó el 100%</translation>
    </message>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de Pagamento diferente de à vista</source>
        <translation>¡Atención! No se permite seleccionar Generar Anticipo en una Condición de Pago que no sea al contado</translation>
    </message>
    <message>
        <source>Atenção! Forma de Pagamento não cadatrada!</source>
        <translation>¡Atención! ¡Forma de Pago no registrada!</translation>
    </message>
</context>
</TS>
