// The names of the kinds, and the proof that each has a payload fit to be copied raw.
#include "qel_ecma_ast/node_kind.h"

#include <array>

#include "qel_ecma_ast/nodes/javascript.h"
#include "qel_ecma_ast/nodes/jsx.h"
#include "qel_ecma_ast/nodes/typescript.h"

namespace qel {

#define QEL_CHECK_PAYLOAD(Name) \
  static_assert(is_payload<Name> && Name::node_kind == NodeKind::Name);
QEL_NODE_KINDS(QEL_CHECK_PAYLOAD)
#undef QEL_CHECK_PAYLOAD

std::string_view node_kind_name(NodeKind kind) {
#define QEL_NAME(Name) #Name,
  static constexpr std::array<const char*, node_kind_count> names{QEL_NODE_KINDS(QEL_NAME)};
#undef QEL_NAME
  return names[static_cast<size_t>(kind)];
}

}  // namespace qel
