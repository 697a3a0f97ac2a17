// UScriptStruct: a reflected struct with the native operations on its values.
#pragma once

#include "Platform/Object/Reflection/Struct.h"

#include <memory>
#include <string>
#include <string_view>

// The native operations of a struct type, made for each reflected struct by TCppStructOps.
class ICppStructOps
{
public:
	ICppStructOps(int32 InSize, int32 InAlignment)
		: Size(InSize)
		, Alignment(InAlignment)
	{
	}
	virtual ~ICppStructOps() = default;

	int32 GetSize() const { return Size; }
	int32 GetAlignment() const { return Alignment; }

	virtual void Construct(void* Dest) const = 0;
	virtual void Destruct(void* Dest) const = 0;
	virtual void Copy(void* Dest, const void* Src) const = 0;
	// False when the type has no equality (the values then compare member by member).
	virtual bool HasIdentical() const = 0;
	virtual bool Identical(const void* A, const void* B) const = 0;
	virtual bool HasGetTypeHash() const = 0;
	virtual uint32 GetStructTypeHash(const void* Value) const = 0;
	// True when a zero-filled block is a valid value.
	virtual bool HasZeroConstructor() const = 0;
	virtual bool HasDestructor() const = 0;
	// The struct's own report of the references it holds (AddStructReferencedObjects).
	virtual bool HasAddStructReferencedObjects() const = 0;
	virtual void AddStructReferencedObjects(void* Data, FReferenceCollector& Collector) const = 0;

	// A text form of its own (a GUID's 32 digits); the converters use it where present.
	virtual bool HasExportTextItem() const = 0;
	virtual void ExportTextItem(std::string& Out, const void* Value) const = 0;
	virtual bool HasImportTextItem() const = 0;
	virtual bool ImportTextItem(std::string_view Text, void* Value) const = 0;

private:
	int32 Size;
	int32 Alignment;
};

class UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct)

	UScriptStruct();
	~UScriptStruct() override;

	ICppStructOps* GetCppStructOps() const { return StructOps.get(); }
	void SetCppStructOps(std::unique_ptr<ICppStructOps> Ops);

	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;
	void CopyScriptStruct(void* Dest, const void* Src) const;
	// The type's equality where it has one, else member by member.
	bool CompareScriptStruct(const void* A, const void* B) const;
	uint32 GetStructTypeHash(const void* Value) const;

	void CollectStructReferences(void* Data, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;

private:
	std::unique_ptr<ICppStructOps> StructOps;
};
