#pragma once
// Deep copies of record graphs (records with field lists, see
// foundation/records/Fields.h).
//
// Every record reached from the source through shared fields is copied once
// per call: two fields that shared one record share one copy of it, and a
// cycle comes out as the same cycle among the copies. Texts, numbers and enums
// are copied as values, nested records, vectors and optionals element by
// element. Nothing of the copy is shared with the source, so changing it never
// changes a content-table row.
//
//   std::shared_ptr<QmGwInfo> mine = QmDeepCopyTool::DeepClone(table.getGwInfo(name));
//   QmZbInfo piece = QmDeepCopyTool::Copy(*row);
//
// A record is copied as the type its pointer names (field lists follow the
// static type).
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "foundation/records/Fields.h"

namespace qmgame {

class QmDeepCopyTool {
 public:
  // The copy of the graph behind `source`; nullptr for nullptr.
  template <class R>
    requires records::Record<std::remove_const_t<R>>
  static std::shared_ptr<std::remove_const_t<R>> DeepClone(const std::shared_ptr<R>& source) {
    Cloner c;
    return c.CloneShared(source);
  }

  // A deep copy of any field value: a record by value, a shared record, a
  // vector, an optional or a scalar.
  template <class T>
  static std::remove_const_t<T> Copy(const T& value) {
    Cloner c;
    std::remove_const_t<T> out = value;
    c.Fix(out);
    return out;
  }

 private:
  // One call's map from source record (address and type) to its copy.
  class Cloner {
   public:
    template <class R>
    std::shared_ptr<std::remove_const_t<R>> CloneShared(const std::shared_ptr<R>& source) {
      using M = std::remove_const_t<R>;
      if (!source) return nullptr;
      const Key key{static_cast<const void*>(source.get()), std::type_index(typeid(M))};
      if (auto it = done_.find(key); it != done_.end()) return std::static_pointer_cast<M>(it->second);
      // Shallow copy first, entered before its fields are copied so that a
      // path back to the source finds this copy.
      auto copy = std::make_shared<M>(static_cast<const M&>(*source));
      done_.emplace(key, copy);
      FixFields(*copy);
      return copy;
    }

    // `value` is a shallow copy: replaces every shared record reached from
    // it by its deep copy.
    template <class T>
    void Fix(T& value) {
      if constexpr (records::is_shared_v<T>) {
        value = CloneShared(value);
      } else if constexpr (records::Record<T>) {
        FixFields(value);
      } else if constexpr (records::is_vector_v<T>) {
        if constexpr (!records::is_scalar_field_v<typename T::value_type>)
          for (auto& e : value) Fix(e);
      } else if constexpr (records::is_optional_v<T>) {
        if (value) Fix(*value);
      } else {
        static_assert(records::is_scalar_field_v<T>, "QmDeepCopyTool: field of an unknown kind");
      }
    }

   private:
    struct FieldVisitor {
      Cloner& c;
      template <class F>
      void operator()(const char*, F& field) {
        c.Fix(field);
      }
    };
    template <class R>
    void FixFields(R& record) {
      FieldVisitor v{*this};
      records::forEachField(record, v);
    }

    struct Key {
      const void* address;
      std::type_index type;
      bool operator==(const Key&) const = default;
    };
    struct KeyHash {
      size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.address) ^ (k.type.hash_code() * 0x9e3779b97f4a7c15ull);
      }
    };
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> done_;
  };
};

}  // namespace qmgame
