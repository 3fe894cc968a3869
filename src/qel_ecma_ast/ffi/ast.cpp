// The sections of the transfer buffer. They are described once, and that description is run twice:
// to count the bytes, and to write them.
#include "qel_ecma_ast/ffi/ast.h"

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "qel_allocator/bits.h"
#include "qel_allocator/fatal.h"
#include "qel_ecma_ast/ffi/utf16_offset_map.h"

namespace qel {
namespace {

// Serialises one parse into a flat block: the header, then the arrays it counts, then the comments
// and the diagnostics. `put_sections` alone fixes the order and the padding, and reaches its sink
// only through `position`, `put_bytes` and `put_as_utf16`. `transfer_buffer_size` runs it with a
// `ByteCounter`, and `write_transfer_buffer` runs it again with a `ByteWriter`, so the two agree
// as long as the result doesn't change between the calls. The members of `Header` are copied as
// they lie in memory, so their order is part of the format.
struct Header {
  uint32_t node_count;
  uint32_t extra_data_words;
  uint32_t string_pool_len;
  uint32_t source_len;
  uint32_t comment_count;
  uint32_t reserved;
  uint32_t diagnostic_count;
  NodeId root;
  uint32_t source_flags;
  uint32_t ascii_prefix_len;
};

// In `source_flags`, the language stands above the source type.
constexpr int source_type_bits = 2;

// So that JavaScript can lay a `Float64Array` over the one and a `Uint32Array` over the other.
constexpr size_t payloads_alignment = 8;
constexpr size_t comments_alignment = 4;

// Has the same three members as `ByteWriter` but touches no memory, so the templates below compile
// against either one.
class ByteCounter {
 public:
  size_t position() const { return position_; }
  void put_bytes(std::span<const std::byte> bytes) { position_ += bytes.size(); }
  // A converted span is again a `Span`, so the size is known without an offset map.
  void put_as_utf16(std::span<const Span> spans) { position_ += spans.size_bytes(); }

 private:
  size_t position_ = 0;
};

// Keeps a reference to the offset map, which must therefore outlive the writer.
class ByteWriter {
 public:
  ByteWriter(std::span<std::byte> bytes, const Utf16OffsetMap& offsets)
      : bytes_(bytes), offsets_(offsets) {}

  size_t position() const { return position_; }

  void put_bytes(std::span<const std::byte> bytes) {
    // An empty span may hold a null pointer, which `memcpy` must not be given even for zero bytes.
    if (!bytes.empty()) std::memcpy(claim(bytes.size()), bytes.data(), bytes.size());
  }

  void put_as_utf16(std::span<const Span> spans) {
    // With an all-ASCII source the byte offsets are already the UTF-16 ones, so the whole array
    // goes out in a single copy.
    if (offsets_.is_identity()) {
      put_bytes(std::as_bytes(spans));
    } else {
      offsets_.convert(spans, claim(spans.size_bytes()));
    }
  }

 private:
  std::byte* claim(size_t count) {
    // `position_` never passes the size of the buffer, so this subtraction can't wrap, whereas
    // adding `count` to the position could.
    QEL_CHECK(count <= bytes_.size() - position_, "assertion failed: bytes.len() >= buffer_size");
    std::byte* start = bytes_.data() + position_;
    position_ += count;
    return start;
  }

  std::span<std::byte> bytes_;
  const Utf16OffsetMap& offsets_;
  size_t position_ = 0;
};

void put_sections(auto& out, const Header& header, const ParseResult& result);
template <typename T>
void put(auto& out, const T& value);
void put_array(auto& out, const auto& values);
template <size_t alignment>
void pad_to(auto& out);
void put_utf16_span(auto& out, Span span);
void put_diagnostic(auto& out, const Diagnostic& diagnostic);
void put_text(auto& out, std::string_view text);
uint32_t to_u32(size_t count, std::string_view failure_message);
Header make_header(const ParseResult& result);

}  // namespace

size_t transfer_buffer_size(const ParseResult& result) {
  ByteCounter counter;
  // The ASCII prefix in this header may be wrong for the source, but it fills the same four bytes
  // whatever its value, so no map is needed to measure.
  put_sections(counter, make_header(result), result);
  return counter.position();
}

void write_transfer_buffer(const ParseResult& result, uint32_t utf16_length,
                           std::span<std::byte> bytes) {
  Header header = make_header(result);
  const Utf16OffsetMap offsets(result.ast.source(), utf16_length);
  // Has to happen before `put_sections`, which writes the header first and doesn't come back to
  // it.
  header.ascii_prefix_len = offsets.ascii_prefix_len();
  ByteWriter writer(bytes, offsets);
  put_sections(writer, header, result);
}

namespace {

void put_sections(auto& out, const Header& header, const ParseResult& result) {
  const Ast& ast = result.ast;
  put(out, header);
  out.put_as_utf16(ast.nodes.spans());
  put_array(out, ast.nodes.kinds());
  // The kinds take one byte each, so the position after them depends on the node count and can be
  // odd.
  pad_to<payloads_alignment>(out);
  put_array(out, ast.nodes.payloads());
  put_array(out, ast.extra_data);
  put_array(out, ast.string_pool.extra());
  // The string pool can end at any byte, so the alignment has to be restored here.
  pad_to<comments_alignment>(out);
  for (const Comment& comment : ast.comment_list) {
    // Each comment is stored twice over: its span in UTF-16 units, then the same span in UTF-8
    // bytes.
    put_utf16_span(out, comment.span);
    put(out, comment.span);
  }
  // These come last because their texts vary in length and nothing after them relies on alignment.
  for (const Diagnostic& diagnostic : result.diagnostic_list) put_diagnostic(out, diagnostic);
}

template <typename T>
void put(auto& out, const T& value) {
  // Padding bytes have no defined value, so a type that has them is refused at compile time.
  static_assert(std::has_unique_object_representations_v<T>, "padding would be written");
  out.put_bytes(std::as_bytes(std::span(&value, 1)));
}

// Writes the elements alone. A reader learns how many there are from the header, or from the
// length that `put_text` puts in front.
void put_array(auto& out, const auto& values) {
  out.put_bytes(std::as_bytes(std::span(values)));
}

template <size_t alignment>
void pad_to(auto& out) {
  static constexpr std::array<std::byte, alignment> zeros{};
  // Adds fewer than `alignment` zeros, and none where the position already fits: for 8, position
  // 45 gets three and position 48 gets none.
  out.put_bytes(std::span(zeros).first(round_up(out.position(), alignment) - out.position()));
}

void put_utf16_span(auto& out, Span span) {
  out.put_as_utf16({&span, 1});
}

void put_diagnostic(auto& out, const Diagnostic& diagnostic) {
  put(out, diagnostic.severity);
  put_utf16_span(out, diagnostic.span);
  put_text(out, diagnostic.message.view());
  // This byte tells a reader whether a help text follows, as nothing at all is written for a
  // missing one.
  put(out, uint8_t{diagnostic.help.has_value()});
  if (diagnostic.help) put_text(out, diagnostic.help->view());
  put(out, to_u32(diagnostic.labels.size(), "diagnostic label count exceeds u32"));
  for (const DiagnosticLabel& label : diagnostic.labels) {
    put_utf16_span(out, label.span);
    // A label has no such byte, so a missing text and an empty one both come out as length 0.
    put_text(out, label.text ? label.text->view() : "");
  }
}

void put_text(auto& out, std::string_view text) {
  // The length counts bytes, not characters, and no terminator follows: "abc" takes 4 + 3 = 7
  // bytes.
  put(out, to_u32(text.size(), "byte sequence length exceeds u32"));
  put_array(out, text);
}

uint32_t to_u32(size_t count, std::string_view failure_message) {
  QEL_CHECK(count <= UINT32_MAX, failure_message);
  return static_cast<uint32_t>(count);
}

// Of a source that is all ASCII.
Header make_header(const ParseResult& result) {
  const Ast& ast = result.ast;
  // The root is dereferenced below, so a tree without one stops here.
  QEL_CHECK(ast.root, "AST has no root");
  const uint32_t source_len = to_u32(ast.source().size(), "AST source length exceeds u32");
  // In `source_flags`, a source type of 1 and a language of 2 give 2 << 2 | 1 = 9. The prefix is
  // provisional: `write_transfer_buffer` replaces it with the one that the map found.
  return {
      .node_count = ast.nodes.size(),
      .extra_data_words = ast.extra_data.size(),
      .string_pool_len = static_cast<uint32_t>(ast.string_pool.extra().size()),
      .source_len = source_len,
      .comment_count = ast.comment_list.size(),
      .reserved = 0,
      .diagnostic_count = to_u32(result.diagnostic_list.size(), "diagnostic count exceeds u32"),
      .root = *ast.root,
      .source_flags = static_cast<uint32_t>(ast.source_type_code) |
                      static_cast<uint32_t>(ast.lang_code) << source_type_bits,
      .ascii_prefix_len = source_len,
  };
}

}  // namespace
}  // namespace qel
