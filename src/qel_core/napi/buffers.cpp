// Borrows and creates Buffers.
#include "qel_core/napi/buffers.h"

#include <utility>

#include "qel_allocator/heap.h"
#include "qel_core/napi/errors.h"

namespace qel::napi {
namespace {

// Lends the bytes of a JavaScript view to native code and makes the Buffer for the answer.
// `borrow` first pins the value with a reference, then asks for its address and size, and copies
// the bytes only if their memory is shared. The destructor drops the reference, so the bytes may
// be used only while the object lives.
napi_status get_bytes(napi_env env, napi_value value, void** data, size_t* size);
bool views_shared_memory(napi_env env, napi_value view);

}  // namespace

std::optional<BorrowedBuffer> BorrowedBuffer::borrow(napi_env env, napi_value value) {
  // A count of 1 makes the reference strong, which keeps the value from being collected.
  napi_ref reference = nullptr;
  if (!check(env, api().napi_create_reference(env, value, 1, &reference),
             "Failed to create reference from Buffer")) {
    return std::nullopt;
  }
  // From here on the object owns the reference, so the early return below releases it too.
  BorrowedBuffer buffer(env, reference);

  void* data = nullptr;
  size_t size = 0;
  if (!check(env, get_bytes(env, value, &data, &size), "Failed to get Buffer pointer and length")) {
    return std::nullopt;
  }
  // An empty or detached view may have no address, and the C library wants one even for no bytes.
  buffer.bytes_ = {size == 0 ? "" : static_cast<const char*>(data), size};
  if (size != 0 && views_shared_memory(env, value)) {
    buffer.snapshot_.assign(buffer.bytes_.begin(), buffer.bytes_.end());
    // The view has to move to the copy, or the parser would still read the shared memory.
    buffer.bytes_ = {buffer.snapshot_.data(), size};
  }
  return buffer;
}

// Clearing the other reference makes sure that it is deleted once. `bytes_` can be copied as it
// is: moving a vector hands over its storage, so a view of the snapshot stays valid.
BorrowedBuffer::BorrowedBuffer(BorrowedBuffer&& other) noexcept
    : env_(other.env_),
      reference_(std::exchange(other.reference_, nullptr)),
      bytes_(other.bytes_),
      snapshot_(std::move(other.snapshot_)) {}

BorrowedBuffer::~BorrowedBuffer() {
  if (reference_ != nullptr) api().napi_delete_reference(env_, reference_);
}

std::optional<NewBuffer> create_buffer(napi_env env, size_t size) {
  napi_value value = nullptr;
  void* data = nullptr;
  if (!check(env, api().napi_create_buffer(env, size, &data, &value), "")) return std::nullopt;
  advise_huge_pages(data, size);
  return NewBuffer{.value = value, .bytes = {static_cast<std::byte*>(data), size}};
}

namespace {

napi_status get_bytes(napi_env env, napi_value value, void** data, size_t* size) {
  // Some hosts abort when they are asked for the bytes of anything else.
  bool is_view = false;
  api().napi_is_buffer(env, value, &is_view);
  // The flag starts as false, so a failed query also ends as an invalid argument.
  return is_view ? api().napi_get_buffer_info(env, value, data, size) : napi_invalid_arg;
}

bool views_shared_memory(napi_env env, napi_value view) {
  napi_value memory = nullptr;
  // A Buffer is a typed array and is answered here. A `DataView` fails this query and is asked
  // about in the next one.
  if (api().napi_get_typedarray_info(env, view, nullptr, nullptr, nullptr, &memory, nullptr) !=
      napi_ok) {
    api().napi_get_dataview_info(env, view, nullptr, nullptr, &memory, nullptr);
  }
  // Stays false if the query fails, so memory of unknown kind counts as shared and is copied.
  bool is_unshared = false;
  api().napi_is_arraybuffer(env, memory, &is_unshared);
  return !is_unshared;
}

}  // namespace
}  // namespace qel::napi
