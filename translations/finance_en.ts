<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>compras::finance::TF_CondicaoPagamentoCompra</name>
    <message>
        <source>Condições Pagamento</source>
        <translation>Payment Conditions</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Desconto(%)</source>
        <translation>Discount(%)</translation>
    </message>
    <message>
        <source>Globais</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_CondicaoPagamentoCompraDetalhe</name>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation>Payment Condition Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Gerar Adiantamento</source>
        <translation>Create Advance</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Adds order items</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Deletes order items</translation>
    </message>
    <message>
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>The instalments&apos; percentages do not add up to 100%</translation>
    </message>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier does not exist or is inactive!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de Pagamento diferente de à vista</source>
        <translation>Warning! Create Advance may not be selected for a Payment Condition other than cash</translation>
    </message>
    <message>
        <source>Atenção! Forma de Pagamento não cadatrada!</source>
        <translation>Warning! Payment Method not registered!</translation>
    </message>
    <message>
        <source>Soma do percentual das parcelas ultrapassou 100%</source>
        <translation>The instalments&apos; percentages add up to more than 100%</translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_IdentificacaoCreditoPagar</name>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Identificado</source>
        <translation>Identified</translation>
    </message>
    <message>
        <source>Identificação Crédito Fornecedor</source>
        <translation>Supplier Credit Identification</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Identificados</source>
        <translation>Identified</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Run the query</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Data Identificação</source>
        <translation>Identification Date</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>CGC</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Situação: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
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
        <translation>Supplier Credit Details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Valor Pendente</source>
        <translation>Pending Amount</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Bills</translation>
    </message>
    <message>
        <source>&amp;Critério</source>
        <translation>&amp;Criterion</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Bill Number</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Settle</translation>
    </message>
    <message>
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Settle(&amp;Details)</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Parâmetros Financeiros inexistente nesta empresa!</source>
        <translation>No financial parameters in this company!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>WARNING: The net total of the bills exceeds the credit amount !</translation>
    </message>
    <message>
        <source>Título pagar inexistente nesta empresa!</source>
        <translation>No such payable bill in this company!</translation>
    </message>
    <message>
        <source>Título pagar de moeda diferente do crédito !</source>
        <translation>Payable bill in a currency other than the credit&apos;s !</translation>
    </message>
    <message>
        <source>Este título não pertence ao fornecedor do crédito !</source>
        <translation>This bill does not belong to the credit&apos;s supplier !</translation>
    </message>
    <message>
        <source>Número Título Banco</source>
        <translation>Bank Bill Number</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_IdentificacaoCreditoPagarDetalheTitulo</name>
    <message>
        <source>Detalhes Pagamento</source>
        <translation>Payment Details</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Valor em Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <source>em</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimo 1</source>
        <translation>Addition 1</translation>
    </message>
    <message>
        <source>Acréscimo 2</source>
        <translation>Addition 2</translation>
    </message>
    <message>
        <source>Desconto 1</source>
        <translation>Discount 1</translation>
    </message>
    <message>
        <source>Desconto 2</source>
        <translation>Discount 2</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>A conta acréscimo 1 não é do último nível !</source>
        <translation>The account of addition 1 is not a last-level account !</translation>
    </message>
    <message>
        <source>A conta acréscimo 2 não é do último nível !</source>
        <translation>The account of addition 2 is not a last-level account !</translation>
    </message>
    <message>
        <source>A conta desconto 1 não é do último nível !</source>
        <translation>The account of discount 1 is not a last-level account !</translation>
    </message>
    <message>
        <source>A conta desconto 2 não é do último nível !</source>
        <translation>The account of discount 2 is not a last-level account !</translation>
    </message>
    <message>
        <source>A conta acréscimo 1 não está cadastrada nesta empresa !</source>
        <translation>The account of addition 1 is not registered in this company !</translation>
    </message>
    <message>
        <source>A conta acréscimo 2 não está cadastrada nesta empresa !</source>
        <translation>The account of addition 2 is not registered in this company !</translation>
    </message>
    <message>
        <source>A conta desconto 1 não está cadastrada nesta empresa !</source>
        <translation>The account of discount 1 is not registered in this company !</translation>
    </message>
    <message>
        <source>A conta desconto 2 não está cadastrada nesta empresa !</source>
        <translation>The account of discount 2 is not registered in this company !</translation>
    </message>
</context>
</TS>
