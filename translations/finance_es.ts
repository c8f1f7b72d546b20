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
    <message>
        <source>Soma do percentual das parcelas ultrapassou 100%</source>
        <translation>La suma del porcentaje de las cuotas superó el 100%</translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_IdentificacaoCreditoPagar</name>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Identificado</source>
        <translation>Identificado</translation>
    </message>
    <message>
        <source>Identificação Crédito Fornecedor</source>
        <translation>Identificación Crédito Proveedor</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Identificados</source>
        <translation>Identificados</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Ejecuta la consulta</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Data Identificação</source>
        <translation>Fecha Identificación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>CGC</source>
        <translation>RUC</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Situação: </source>
        <translation>Situación: </translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Período: </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_IdentificacaoCreditoPagarDetalhe</name>
    <message>
        <source>Detalhes Crédito Fornecedor</source>
        <translation>Detalles Crédito Proveedor</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Pendente</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>&amp;Critério</source>
        <translation>&amp;Criterio</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Liquidar</translation>
    </message>
    <message>
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Liquidar(&amp;Detalles)</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Parâmetros Financeiros inexistente nesta empresa!</source>
        <translation>¡Parámetros Financieros inexistentes en esta empresa!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>ATENCIÓN: ¡El total neto de los títulos supera el valor del crédito !</translation>
    </message>
    <message>
        <source>Título pagar inexistente nesta empresa!</source>
        <translation>¡Título a pagar inexistente en esta empresa!</translation>
    </message>
    <message>
        <source>Título pagar de moeda diferente do crédito !</source>
        <translation>¡Título a pagar de moneda diferente del crédito !</translation>
    </message>
    <message>
        <source>Este título não pertence ao fornecedor do crédito !</source>
        <translation>¡Este título no pertenece al proveedor del crédito !</translation>
    </message>
    <message>
        <source>Número Título Banco</source>
        <translation>Número Título Banco</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_IdentificacaoCreditoPagarDetalheTitulo</name>
    <message>
        <source>Detalhes Pagamento</source>
        <translation>Detalles Pago</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor em Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>em</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimo 1</source>
        <translation>Recargo 1</translation>
    </message>
    <message>
        <source>Acréscimo 2</source>
        <translation>Recargo 2</translation>
    </message>
    <message>
        <source>Desconto 1</source>
        <translation>Descuento 1</translation>
    </message>
    <message>
        <source>Desconto 2</source>
        <translation>Descuento 2</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>A conta acréscimo 1 não é do último nível !</source>
        <translation>¡La cuenta recargo 1 no es del último nivel !</translation>
    </message>
    <message>
        <source>A conta acréscimo 2 não é do último nível !</source>
        <translation>¡La cuenta recargo 2 no es del último nivel !</translation>
    </message>
    <message>
        <source>A conta desconto 1 não é do último nível !</source>
        <translation>¡La cuenta descuento 1 no es del último nivel !</translation>
    </message>
    <message>
        <source>A conta desconto 2 não é do último nível !</source>
        <translation>¡La cuenta descuento 2 no es del último nivel !</translation>
    </message>
    <message>
        <source>A conta acréscimo 1 não está cadastrada nesta empresa !</source>
        <translation>¡La cuenta recargo 1 no está registrada en esta empresa !</translation>
    </message>
    <message>
        <source>A conta acréscimo 2 não está cadastrada nesta empresa !</source>
        <translation>¡La cuenta recargo 2 no está registrada en esta empresa !</translation>
    </message>
    <message>
        <source>A conta desconto 1 não está cadastrada nesta empresa !</source>
        <translation>¡La cuenta descuento 1 no está registrada en esta empresa !</translation>
    </message>
    <message>
        <source>A conta desconto 2 não está cadastrada nesta empresa !</source>
        <translation>¡La cuenta descuento 2 no está registrada en esta empresa !</translation>
    </message>
</context>
</TS>
