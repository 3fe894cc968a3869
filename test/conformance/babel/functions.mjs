// The shapes of functions, methods and parameters. Babel has no node for a parameter list, for a
// parameter, or for the function that is a method's value.

import { asBinding, bareBinding, invented, keyOf, shape } from './shape.mjs';

/** The fields that all functions and signatures share. `kind` is that of the parameter list. */
export function signatureFields(node, kind, code) {
  const all = node.params ?? node.parameters;
  const returnType = node.returnType ?? node.typeAnnotation;
  const thisParameter = all[0]?.name === 'this' ? all[0] : null;
  const rest = all.at(-1)?.type === 'RestElement' ? all.at(-1) : null;
  const items = all.filter((item) => item !== thisParameter && item !== rest);
  return {
    thisParameter: thisParameter && shape('TsThisParameter', thisParameter),
    parameters: invented('FormalParameters', ...parametersSpan(node, all, returnType, code), {
      kind,
      items: items.map((item) => parameter(item, code)),
      rest: rest && restParameter(rest, code),
    }),
    returnType,
  };
}

function parametersSpan(node, all, returnType, code) {
  const headEnd = (node.typeParameters ?? node.id ?? node.key)?.end ?? node.start;
  if (all.length === 1 && !code.slice(headEnd, all[0].start).includes('(')) {
    return [all[0].start, all[0].end];
  }
  const tailStart = (returnType ?? node.body)?.start ?? node.end;
  return [code.indexOf('(', headEnd), code.lastIndexOf(')', tailStart - 1) + 1];
}

function parameter(node, code) {
  if (node.type === 'TSParameterProperty') {
    return shape('TsParameterProperty', decorated(node), {
      parameter: parameter(node.parameter, code),
    });
  }
  const hasDefault = node.type === 'AssignmentPattern';
  const target = hasDefault ? node.left : node;
  const decorators = node.decorators ?? target.decorators;
  return shape('FormalParameter', decorated({ ...node, decorators }), {
    binding: asBinding(bareBinding(target, code)),
    isOptional: target.optional,
    typeAnnotation: target.typeAnnotation,
    initializer: hasDefault ? node.right : null,
  });
}

function restParameter(node, code) {
  return shape('FormalParameterRest', decorated(node), {
    argument: asBinding(bareBinding(node.argument, code)),
  });
}

function decorated(node) {
  return { ...node, start: Math.min(node.start, node.decorators?.[0]?.start ?? node.start) };
}

export function functionShape(node, code, { isExpression = false, parameterKind = 'function' }) {
  return shape(node.body ? 'Function' : 'TsFunction', node, {
    ...signatureFields(node, parameterKind, code),
    isExpression,
    id: asBinding(node.id),
    body: node.body && shape('FunctionBody', node.body),
  });
}

/** The key and the value of a method, whether of a class or of an object. */
export function methodFields(node, code) {
  const start = node.typeParameters?.start ?? code.indexOf('(', node.key.end);
  const options = { isExpression: true, parameterKind: 'method' };
  return { key: keyOf(node), value: functionShape({ ...node, start }, code, options) };
}
