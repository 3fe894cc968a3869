// The records in `extra_data` that hold the children for which a payload has no room.
#pragma once

#include "qel_ecma_ast/nodes/fields.h"

namespace qel {

using RangeRecord = ExtraRange;

struct TemplateRawRecord {
  StringRef raw;
};

struct SignatureRecord {
  OptionalNodeId this_parameter;
  NodeId parameters;
  OptionalNodeId return_type;
};

struct FunctionRecord {
  OptionalNodeId this_parameter;
  NodeId parameters;
  OptionalNodeId return_type;
  NodeId body;
};

struct ArrowRecord {
  OptionalNodeId return_type;
  NodeId body;  // A `FunctionBody`, or the expression of a concise body.
};

struct ClassRecord {
  ExtraRange decorators;
  OptionalNodeId super_class;
  OptionalNodeId super_type_arguments;
  ExtraRange implements;
  NodeId body;
};

struct MethodRecord {
  ExtraRange decorators;
  NodeId value;  // A `Function`, or a `TsFunction` when there is no body.
};

struct PropertyRecord {
  ExtraRange decorators;
  NodeId key;
  OptionalNodeId type_annotation;
  OptionalNodeId value;
};

struct ParameterRecord {
  ExtraRange decorators;  // Empty inside a `TsParameterProperty`, which holds them instead.
  OptionalNodeId initializer;
};

struct ImportRecord {
  ExtraRange specifiers;
  ExtraRange attributes;
  ImportPhase phase = ImportPhase::None;
};

struct ImportPhaseRecord {
  ImportPhase phase = ImportPhase::None;
};

struct ExportRecord {
  ExtraRange specifiers;
  ExtraRange attributes;
};

struct InterfaceRecord {
  ExtraRange heritage;
  NodeId body;
};

struct MappedTypeRecord {
  OptionalNodeId name_type;
  OptionalNodeId type;
};

struct JsxAttributesRecord {
  ExtraRange attributes;
};

}  // namespace qel
