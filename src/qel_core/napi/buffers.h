// Buffers: the one that a caller lends, and the one that it gets back.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "qel_core/napi/api.h"

namespace qel::napi {

// The bytes of a Buffer, or of any other view of an ArrayBuffer. They are read in place, and stay
// alive and unchanged for as long as this object does, provided that no JavaScript runs.
class BorrowedBuffer {
 public:
  static std::optional<BorrowedBuffer> borrow(napi_env env, napi_value value);

  BorrowedBuffer(BorrowedBuffer&& other) noexcept;
  BorrowedBuffer& operator=(BorrowedBuffer&&) = delete;
  ~BorrowedBuffer();

  std::string_view bytes() const { return bytes_; }

 private:
  BorrowedBuffer(napi_env env, napi_ref reference) : env_(env), reference_(reference) {}

  napi_env env_;
  napi_ref reference_;
  std::string_view bytes_;
  // Another thread could rewrite a SharedArrayBuffer between two looks at the same token, so that
  // one kind of source is copied.
  std::vector<char> snapshot_;
};

struct NewBuffer {
  napi_value value;
  std::span<std::byte> bytes;
};

// The bytes are not initialised, and JavaScript will see them: the caller writes every one.
std::optional<NewBuffer> create_buffer(napi_env env, size_t size);

}  // namespace qel::napi
