// TCppStructOps: the native operations of a reflected struct type, found from what the type offers:
// equality, GetTypeHash, AddStructReferencedObjects(FReferenceCollector&), and a text form of its
// own (ExportTextItem(std::string&) const / ImportTextItem(std::string_view) -> bool, or functions
// given at registration for types that cannot carry them).
#pragma once

#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Properties/PropertyTemplate.h"
#include "Platform/Object/Reflection/ScriptStruct.h"

#include <new>
#include <type_traits>

// Tested on a non-const value, so the member may modify the struct while it reports its
// references.
template <typename T>
concept CHasAddStructReferencedObjects = requires(T& Value, FReferenceCollector& Collector) {
	Value.AddStructReferencedObjects(Collector);
};

// Tested on a const value: an ExportTextItem that is not const does not count.
template <typename T>
concept CHasExportTextItem = requires(const T& Value, std::string& Out) { Value.ExportTextItem(Out); };

template <typename T>
concept CHasImportTextItem = requires(T& Value, std::string_view Text) {
	{ Value.ImportTextItem(Text) } -> std::convertible_to<bool>;
};

// Each operation casts the untyped pointer to T, so callers must pass storage that really holds a
// T. The Has methods tell whether the matching operation does real work. Without support,
// Identical returns false, the hash is 0, export leaves Out untouched and import returns false.
template <typename T>
class TCppStructOps final : public ICppStructOps
{
public:
	using FExportText = void (*)(const T& Value, std::string& Out);
	using FImportText = bool (*)(std::string_view Text, T& Value);

	TCppStructOps()
		: ICppStructOps(static_cast<int32>(sizeof(T)), static_cast<int32>(alignof(T)))
	{
	}

	// A function given here wins over T's own member; a null one leaves the member, if there is
	// one, in use.
	void SetTextForm(FExportText InExport, FImportText InImport)
	{
		ExportFunction = InExport;
		ImportFunction = InImport;
	}

	// Builds a value-initialised T in storage the caller provides, which must be large enough and
	// aligned for T.
	void Construct(void* Dest) const override { new (Dest) T(); }
	// Ends the value's lifetime but does not free its storage.
	void Destruct(void* Dest) const override { static_cast<T*>(Dest)->~T(); }
	// This is assignment, not construction, so Dest must already hold a live T.
	void Copy(void* Dest, const void* Src) const override { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
	bool HasIdentical() const override { return CNativeComparable<T>; }
	bool Identical(const void* A, const void* B) const override
	{
		// The branch is chosen at compile time, so a T without equality still compiles: the
		// comparison is never instantiated for it.
		if constexpr (CNativeComparable<T>)
		{
			return *static_cast<const T*>(A) == *static_cast<const T*>(B);
		}
		else
		{
			return false;
		}
	}
	bool HasGetTypeHash() const override { return CNativeHashable<T>; }
	uint32 GetStructTypeHash(const void* Value) const override
	{
		if constexpr (CNativeHashable<T>)
		{
			return GetTypeHash(*static_cast<const T*>(Value));
		}
		else
		{
			return 0;
		}
	}
	bool HasZeroConstructor() const override { return std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>; }
	bool HasDestructor() const override { return !std::is_trivially_destructible_v<T>; }
	bool HasAddStructReferencedObjects() const override { return CHasAddStructReferencedObjects<T>; }
	void AddStructReferencedObjects(void* Data, FReferenceCollector& Collector) const override
	{
		if constexpr (CHasAddStructReferencedObjects<T>)
		{
			static_cast<T*>(Data)->AddStructReferencedObjects(Collector);
		}
	}
	bool HasExportTextItem() const override { return ExportFunction != nullptr || CHasExportTextItem<T>; }
	void ExportTextItem(std::string& Out, const void* Value) const override
	{
		// The run-time choice comes first and the compile-time one second, so a type with neither
		// form still compiles and writes nothing.
		if (ExportFunction)
		{
			ExportFunction(*static_cast<const T*>(Value), Out);
		}
		else if constexpr (CHasExportTextItem<T>)
		{
			static_cast<const T*>(Value)->ExportTextItem(Out);
		}
	}
	bool HasImportTextItem() const override { return ImportFunction != nullptr || CHasImportTextItem<T>; }
	bool ImportTextItem(std::string_view Text, void* Value) const override
	{
		if (ImportFunction)
		{
			return ImportFunction(Text, *static_cast<T*>(Value));
		}
		if constexpr (CHasImportTextItem<T>)
		{
			return static_cast<T*>(Value)->ImportTextItem(Text);
		}
		// Reached only when T has no import form; a failed parse has already returned its own
		// false above.
		return false;
	}

private:
	FExportText ExportFunction = nullptr;
	FImportText ImportFunction = nullptr;
};
