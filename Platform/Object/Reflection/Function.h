// UFunction: a reflected function. Its properties are the parameters in declaration order followed by
// the return value (named "ReturnValue"); together they lay out the parameter block a call passes,
// and the invoker calls the native method with the values in that block. A zero-filled block is a
// valid block when every parameter is zero-constructible (numbers, enums, object references, names);
// for other parameters (strings, texts, containers) use FFunctionParameters, which constructs them.
#pragma once

#include "Platform/Object/Reflection/FunctionFlags.h"
#include "Platform/Object/Reflection/Struct.h"

#include <functional>

class UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct)

	// Reads the parameters from the block, calls the native method on the object (ignored for a
	// static function) and writes the return value into its slot.
	using FInvoker = std::function<void(UObject* Context, void* Parms)>;

	static constexpr uint16 NoReturnValue = 0xFFFF;

	EFunctionFlags GetFunctionFlags() const { return FunctionFlags; }
	bool HasAnyFunctionFlags(uint32 Flags) const { return (static_cast<uint32>(FunctionFlags) & Flags) != 0; }
	bool HasAllFunctionFlags(uint32 Flags) const { return (static_cast<uint32>(FunctionFlags) & Flags) == Flags; }
	void SetFunctionFlags(uint32 Flags) { FunctionFlags = static_cast<EFunctionFlags>(static_cast<uint32>(FunctionFlags) | Flags); }
	void ClearFunctionFlags(uint32 Flags) { FunctionFlags = static_cast<EFunctionFlags>(static_cast<uint32>(FunctionFlags) & ~Flags); }

	// Parameters including the return value.
	int32 GetNumParms() const { return static_cast<int32>(GetOwnProperties().size()); }
	// The size of the parameter block.
	int32 GetParmsSize() const { return GetPropertiesSize(); }
	// The offset of the return value in the block, NoReturnValue when there is none.
	uint16 GetReturnValueOffset() const { return ReturnValueOffset; }
	FProperty* GetReturnProperty() const;

	void SetInvoker(FInvoker InInvoker, uint16 InReturnValueOffset)
	{
		Invoker = std::move(InInvoker);
		ReturnValueOffset = InReturnValueOffset;
	}
	bool HasInvoker() const { return static_cast<bool>(Invoker); }
	void Invoke(UObject* Context, void* Parms) const;

	// Constructs every parameter in a block of GetParmsSize() bytes (zero-filled first), and destroys
	// them again.
	void InitializeParms(void* Parms) const;
	void DestroyParms(void* Parms) const;

private:
	EFunctionFlags FunctionFlags = FUNC_None;
	uint16 ReturnValueOffset = NoReturnValue;
	FInvoker Invoker;
};

// A parameter block for one call: sized, aligned and constructed for the function, destroyed with
// the scope. Set parameters by index or name, call, then read the return value.
class FFunctionParameters
{
public:
	explicit FFunctionParameters(const UFunction* InFunction);
	~FFunctionParameters();

	FFunctionParameters(const FFunctionParameters&) = delete;
	FFunctionParameters& operator=(const FFunctionParameters&) = delete;

	void* GetData() const { return Data; }
	const UFunction* GetFunction() const { return Function; }

	// The slot of a parameter, or null when the function has none of that index or name.
	void* GetParameter(int32 Index) const;
	void* GetParameter(FName Name) const;
	template <typename T>
	T& Get(int32 Index) const
	{
		return *static_cast<T*>(GetParameter(Index));
	}
	template <typename T>
	T& GetReturnValue() const
	{
		return *reinterpret_cast<T*>(static_cast<uint8*>(Data) + Function->GetReturnValueOffset());
	}

private:
	const UFunction* Function;
	void* Data;
};
