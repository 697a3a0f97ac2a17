// The builders a registration function fills: properties, functions, interfaces and flags of a
// class; properties of a struct; values of an enum. Each call returns a small builder for the
// member's flags and metadata, so a registration reads as one line per member:
//
//   Class.Property("KeyPlan", &ThisClass::KeyPlan, CPF_Edit | CPF_BlueprintReadOnly)
//       .Meta("DisplayName", "Key Plan");
//   Class.Function("GetLevelHeight", &ThisClass::GetLevelHeight, {}, FUNC_BlueprintPure);
//   Class.Function("SetOverriddenLevelHeight", &ThisClass::SetOverriddenLevelHeight, {"NewLevelHeight"});
#pragma once

#include "Platform/Object/Interface.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Properties/PropertyFactory.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Function.h"
#include "Platform/Object/Reflection/ScriptStruct.h"
#include "Platform/Object/Reflection/StructOps.h"

#include <array>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

// Holds a plain pointer to a property that its struct already lists, so the builder can be a
// short-lived temporary: dropping it leaves the registration in place.
class FPropertyBuilder
{
public:
	explicit FPropertyBuilder(FProperty* InProperty)
		: Property(InProperty)
	{
	}

	FPropertyBuilder& Flags(uint64 InFlags)
	{
		Property->SetPropertyFlags(InFlags);
		return *this;
	}
	FPropertyBuilder& Meta(FName Key, std::string Value = std::string())
	{
		Property->SetMetaData(Key, std::move(Value));
		return *this;
	}
	FProperty* Get() const { return Property; }

private:
	FProperty* Property;
};

// The function is already listed in its class and has its invoker by the time this builder is
// returned; chained calls only add to it.
class FFunctionBuilder
{
public:
	explicit FFunctionBuilder(UFunction* InFunction)
		: Function(InFunction)
	{
	}

	FFunctionBuilder& Flags(uint32 InFlags)
	{
		Function->SetFunctionFlags(InFlags);
		return *this;
	}
	FFunctionBuilder& Meta(FName Key, std::string Value = std::string())
	{
		Function->SetMetaData(Key, std::move(Value));
		return *this;
	}
	UFunction* Get() const { return Function; }

private:
	UFunction* Function;
};

namespace ReflectionDetail
{
	// A data member pointer is its offset in the Itanium C++ ABI that GCC and Clang follow.
	template <typename OwnerType, typename MemberType>
	int32 MemberOffset(MemberType OwnerType::*Member)
	{
		// The bits of the member pointer are read as an integer, so a member 16 bytes into
		// OwnerType yields 16. The size check stops the build on an ABI whose data member pointers
		// have another width.
		static_assert(sizeof(Member) == sizeof(std::ptrdiff_t));
		return static_cast<int32>(std::bit_cast<std::ptrdiff_t>(Member));
	}

	// BaseType is deduced from the member pointer and may be a base of OwnerType, because
	// &Derived::Field has the type of the class that declares Field.
	template <typename OwnerType, typename MemberType, typename BaseType>
	FProperty* AddMemberProperty(UStruct* Struct, const char* Name, MemberType BaseType::*Member, uint64 Flags)
	{
		static_assert(std::is_base_of_v<BaseType, OwnerType>, "The member belongs to another type");
		// Converting to a member pointer of OwnerType first adds the position of the base within
		// it: a member at 8 in a base placed at 16 gives 24, where the unconverted pointer would
		// give 8.
		const int32 Offset = MemberOffset(static_cast<MemberType OwnerType::*>(Member));
		return Struct->AddProperty(CreatePropertyForType<MemberType>(Struct, FName(Name), Offset, static_cast<EPropertyFlags>(Flags)));
	}

	// The slot type of a parameter in the block: the value itself for by-value and reference
	// parameters alike.
	template <typename T>
	using TSlot = std::remove_cvref_t<T>;

	// Rounds up by integer division: 5 with alignment 4 gives (5 + 3) / 4 * 4 = 8, and 8 stays 8.
	// Alignment must not be zero.
	constexpr std::size_t AlignUp(std::size_t Value, std::size_t Alignment)
	{
		return (Value + Alignment - 1) / Alignment * Alignment;
	}

	// Offsets of the slots in order; the last entry is the end of the block.
	template <typename... SlotTypes>
	constexpr std::array<std::size_t, sizeof...(SlotTypes) + 1> ComputeOffsets()
	{
		// For int32, double, char the int32 lands at 0, the double moves from 4 up to 8, the char
		// sits at 16 and the last entry is 17, not yet rounded to the block's alignment.
		std::array<std::size_t, sizeof...(SlotTypes) + 1> Offsets{};
		std::size_t Offset = 0;
		std::size_t Index = 0;
		((Offset = AlignUp(Offset, alignof(SlotTypes)), Offsets[Index++] = Offset, Offset += sizeof(SlotTypes)), ...);
		Offsets[Index] = Offset;
		return Offsets;
	}

	// The block needs the alignment of its strictest slot. Starting from 1 keeps the result a
	// valid divisor for AlignUp.
	template <typename... SlotTypes>
	constexpr std::size_t MaxAlignment()
	{
		std::size_t Alignment = 1;
		((Alignment = alignof(SlotTypes) > Alignment ? alignof(SlotTypes) : Alignment), ...);
		return Alignment;
	}

	// A const std::string& yields CPF_Parm, CPF_ReferenceParm and CPF_ConstParm; an int32& has
	// CPF_OutParm in place of the const flag. A plain int32 and an int32&& both yield CPF_Parm
	// alone.
	template <typename ParamType>
	constexpr uint64 ParamFlags()
	{
		uint64 Flags = CPF_Parm;
		if constexpr (std::is_lvalue_reference_v<ParamType>)
		{
			Flags |= CPF_ReferenceParm;
			Flags |= std::is_const_v<std::remove_reference_t<ParamType>> ? CPF_ConstParm : CPF_OutParm;
		}
		else if constexpr (std::is_const_v<ParamType>)
		{
			Flags |= CPF_ConstParm;
		}
		return Flags;
	}

	// Gives the call a reference into the block, so a method that takes a non-const lvalue
	// reference writes its result straight into the slot. The slot must already hold a constructed
	// object of its type.
	template <typename ParamType>
	decltype(auto) ReadSlot(uint8* Parms, std::size_t Offset)
	{
		TSlot<ParamType>& Slot = *reinterpret_cast<TSlot<ParamType>*>(Parms + Offset);
		if constexpr (std::is_rvalue_reference_v<ParamType>)
		{
			// Only a && parameter may take the slot's contents; afterwards the slot can be in a
			// moved-from state.
			return std::move(Slot);
		}
		else
		{
			// A by-value parameter also gets an lvalue here, so the method receives a copy and the
			// slot keeps its value.
			return (Slot);
		}
	}

	// Builds the parameters and invoker of Function for a native callable taking ParamTypes and
	// returning RetType; Call(Context, Args...) makes the native call.
	template <typename RetType, typename... ParamTypes, typename CallType>
	void BuildFunction(UFunction* Function, std::initializer_list<const char*> ParamNames, CallType Call)
	{
		constexpr bool bHasReturn = !std::is_void_v<RetType>;
		using ReturnSlot = std::conditional_t<bHasReturn, TSlot<RetType>, char>;
		// Without a return value the trailing char slot is laid out but never used.
		static constexpr auto Offsets = ComputeOffsets<TSlot<ParamTypes>..., ReturnSlot>();
		constexpr std::size_t NumParams = sizeof...(ParamTypes);
		// For bool(int32, double) the return slot is at 16 and the end at 17, which the rounding
		// below turns into 24. For void(int32, double) the end is Offsets[2] = 16: the char
		// placeholder has alignment 1, so its offset is exactly where the last parameter stops.
		constexpr std::size_t End = bHasReturn ? Offsets[NumParams + 1] : Offsets[NumParams];
		constexpr std::size_t Alignment = MaxAlignment<TSlot<ParamTypes>..., ReturnSlot>();

		[[maybe_unused]] const char* const* Names = ParamNames.begin();
		[[maybe_unused]] const std::size_t NumNames = ParamNames.size();
		[[maybe_unused]] std::size_t Index = 0;
		bool bHasOutParms = false;
		(
			[&] {
				// Names are matched by position, and a parameter without one is called Param0,
				// Param1 and so on. The list may therefore be shorter than the signature; surplus
				// names are not read.
				const std::string Name = Index < NumNames ? std::string(Names[Index]) : "Param" + std::to_string(Index);
				constexpr uint64 Flags = ParamFlags<ParamTypes>();
				bHasOutParms = bHasOutParms || (Flags & CPF_OutParm) != 0;
				Function->AddProperty(CreatePropertyForType<TSlot<ParamTypes>>(
					Function, FName(Name), static_cast<int32>(Offsets[Index]), static_cast<EPropertyFlags>(Flags)));
				// The comma fold runs left to right, so Index is the position of the current
				// parameter and the properties are added in signature order.
				++Index;
			}(),
			...);
		if constexpr (bHasReturn)
		{
			// The return value is a property too, added after the parameters and told apart by
			// CPF_ReturnParm. A reference return type gets a slot of the plain value type.
			Function->AddProperty(CreatePropertyForType<ReturnSlot>(Function, FName("ReturnValue"),
				static_cast<int32>(Offsets[NumParams]), CPF_Parm | CPF_OutParm | CPF_ReturnParm));
		}
		// The size is a multiple of the alignment, as sizeof is for a struct with the same
		// members.
		Function->SetPropertiesSize(static_cast<int32>(AlignUp(End, Alignment)), static_cast<int32>(Alignment));
		if (bHasOutParms)
		{
			Function->SetFunctionFlags(FUNC_HasOutParms);
		}

		const uint16 ReturnOffset = bHasReturn ? static_cast<uint16>(Offsets[NumParams]) : UFunction::NoReturnValue;
		// The invoker outlives this call but captures just the native callable; Offsets is static,
		// so the lambda can use it without a capture. Parms must be a block with the layout
		// computed above.
		Function->SetInvoker(
			[Call](UObject* Context, void* Parms) {
				uint8* Block = static_cast<uint8*>(Parms);
				// The index sequence pairs each parameter type with its offset: two parameters
				// give Is = 0, 1 and read Offsets[0] and Offsets[1].
				[&]<std::size_t... Is>(std::index_sequence<Is...>) {
					// The result is assigned to the return slot, not constructed in it, so that
					// slot has to hold a live object before the call just like the parameters.
					if constexpr (bHasReturn)
					{
						*reinterpret_cast<ReturnSlot*>(Block + Offsets[NumParams]) =
							Call(Context, ReadSlot<ParamTypes>(Block, Offsets[Is])...);
					}
					else
					{
						Call(Context, ReadSlot<ParamTypes>(Block, Offsets[Is])...);
					}
				}(std::index_sequence_for<ParamTypes...>{});
			},
			ReturnOffset);
	}

	// The new function has Class as its outer and is listed there before it has any parameters, so
	// BuildFunction has to follow.
	UFunction* MakeFunction(UClass* Class, const char* Name, uint32 Flags);
}

// Member pointers, method pointers and interfaces are checked at compile time to belong to T or a
// base of it. A static function's type names no class, so it gets no such check.
template <typename T>
class TClassBuilder
{
public:
	explicit TClassBuilder(UClass* InClass)
		: Class(InClass)
	{
		// Deriving from UInterface is enough to mark the class as an interface. SetClassFlags only
		// adds bits, so later Flags calls keep both of these.
		if constexpr (std::is_base_of_v<UInterface, T>)
		{
			Class->SetClassFlags(CLASS_Interface | CLASS_Abstract);
		}
	}

	UClass* GetClass() const { return Class; }

	TClassBuilder& Flags(EClassFlags InFlags)
	{
		Class->SetClassFlags(InFlags);
		return *this;
	}
	TClassBuilder& Config(FName ConfigName)
	{
		Class->SetConfigName(ConfigName);
		return *this;
	}
	template <typename WithinType>
	TClassBuilder& Within()
	{
		Class->SetClassWithin(WithinType::StaticClass());
		return *this;
	}
	// Lists a native interface I... the class derives from.
	template <typename InterfaceType>
	TClassBuilder& Interface()
	{
		static_assert(std::is_base_of_v<InterfaceType, T>, "A class lists only interfaces it derives from");
		UClass* InterfaceClass = InterfaceType::UClassType::StaticClass();
		Class->AddInterface(InterfaceClass);
		// The caster belongs to the interface and uses nothing of T, so the first implementing
		// class to register installs it for the others. The dynamic_cast crosses from UObject to
		// the native interface whatever the object's class, and gives null when the object does
		// not derive from it.
		if (InterfaceClass->GetInterfaceCaster() == nullptr)
		{
			InterfaceClass->SetInterfaceCaster(
				[](UObject* Object) -> void* { return static_cast<void*>(dynamic_cast<InterfaceType*>(Object)); });
		}
		return *this;
	}
	TClassBuilder& Meta(FName Key, std::string Value = std::string())
	{
		Class->SetMetaData(Key, std::move(Value));
		return *this;
	}

	template <typename MemberType, typename BaseType>
	FPropertyBuilder Property(const char* Name, MemberType BaseType::*Member, uint64 InFlags = CPF_None)
	{
		return FPropertyBuilder(ReflectionDetail::AddMemberProperty<T>(Class, Name, Member, InFlags));
	}

	template <typename RetType, typename BaseType, typename... ParamTypes>
	FFunctionBuilder Function(const char* Name, RetType (BaseType::*Method)(ParamTypes...),
		std::initializer_list<const char*> ParamNames = {}, uint32 InFlags = FUNC_None)
	{
		return AddMethod<RetType, BaseType, ParamTypes...>(Name, Method, ParamNames, InFlags);
	}

	// A pointer to a const method has a type of its own that the overload above does not match;
	// this one accepts it and records the constness as FUNC_Const.
	template <typename RetType, typename BaseType, typename... ParamTypes>
	FFunctionBuilder Function(const char* Name, RetType (BaseType::*Method)(ParamTypes...) const,
		std::initializer_list<const char*> ParamNames = {}, uint32 InFlags = FUNC_None)
	{
		return AddMethod<RetType, BaseType, ParamTypes...>(Name, Method, ParamNames, InFlags | FUNC_Const);
	}

	// The invoker built here ignores its Context, since a static function has no object to run on.
	template <typename RetType, typename... ParamTypes>
	FFunctionBuilder Function(const char* Name, RetType (*StaticFunction)(ParamTypes...),
		std::initializer_list<const char*> ParamNames = {}, uint32 InFlags = FUNC_None)
	{
		UFunction* Result = ReflectionDetail::MakeFunction(Class, Name, InFlags | FUNC_Static);
		ReflectionDetail::BuildFunction<RetType, ParamTypes...>(Result, ParamNames,
			[StaticFunction](UObject*, auto&&... Args) -> RetType {
				return StaticFunction(std::forward<decltype(Args)>(Args)...);
			});
		return FFunctionBuilder(Result);
	}

private:
	// MethodType carries the constness of the pointer, so one body serves both method overloads of
	// Function.
	template <typename RetType, typename BaseType, typename... ParamTypes, typename MethodType>
	FFunctionBuilder AddMethod(const char* Name, MethodType Method, std::initializer_list<const char*> ParamNames, uint32 InFlags)
	{
		static_assert(std::is_base_of_v<BaseType, T>, "The method belongs to another class");
		UFunction* Result = ReflectionDetail::MakeFunction(Class, Name, InFlags);
		// The lambda states RetType explicitly so that a reference return stays a reference until
		// the invoker copies it into the slot.
		ReflectionDetail::BuildFunction<RetType, ParamTypes...>(Result, ParamNames,
			[Method](UObject* Context, auto&&... Args) -> RetType {
				// Context must be a non-null T, because static_cast makes no run-time check. A
				// virtual method is still dispatched through the object, so an override in a
				// derived class runs.
				return (static_cast<T*>(Context)->*Method)(std::forward<decltype(Args)>(Args)...);
			});
		return FFunctionBuilder(Result);
	}

	UClass* Class;
};

template <typename T>
class TStructBuilder
{
public:
	explicit TStructBuilder(UScriptStruct* InStruct)
		: Struct(InStruct)
	{
		auto Ops = std::make_unique<TCppStructOps<T>>();
		// The typed pointer is taken before the move, which leaves Ops null. Struct owns the
		// operations from then on, and TextForm reaches them through this pointer.
		StructOps = Ops.get();
		Struct->SetCppStructOps(std::move(Ops));
	}

	UScriptStruct* GetStruct() const { return Struct; }

	// The reflected struct T derives from; its members are walked after T's own.
	template <typename SuperType>
	TStructBuilder& Super()
	{
		static_assert(std::is_base_of_v<SuperType, T>);
		// TBaseStructure lets the base be declared either way, with its own StaticStruct or from
		// outside.
		Struct->SetSuperStruct(TBaseStructure<SuperType>::Get());
		return *this;
	}
	TStructBuilder& Meta(FName Key, std::string Value = std::string())
	{
		Struct->SetMetaData(Key, std::move(Value));
		return *this;
	}
	// A text form of the struct's own, for types that cannot carry ExportTextItem themselves.
	TStructBuilder& TextForm(typename TCppStructOps<T>::FExportText Export, typename TCppStructOps<T>::FImportText Import)
	{
		StructOps->SetTextForm(Export, Import);
		return *this;
	}

	template <typename MemberType, typename BaseType>
	FPropertyBuilder Property(const char* Name, MemberType BaseType::*Member, uint64 InFlags = CPF_None)
	{
		return FPropertyBuilder(ReflectionDetail::AddMemberProperty<T>(Struct, Name, Member, InFlags));
	}

private:
	UScriptStruct* Struct;
	TCppStructOps<T>* StructOps;
};

// Refers to its enumerator by index and not by pointer, because adding another one can reallocate
// the vector that holds them.
class FEnumValueBuilder
{
public:
	FEnumValueBuilder(UEnum* InEnum, int32 InIndex)
		: Enum(InEnum)
		, Index(InIndex)
	{
	}

	FEnumValueBuilder& Meta(FName Key, std::string Value = std::string())
	{
		Enum->SetEnumeratorMetaData(Index, Key, std::move(Value));
		return *this;
	}

private:
	UEnum* Enum;
	int32 Index;
};

template <typename E>
class TEnumBuilder
{
public:
	explicit TEnumBuilder(UEnum* InEnum)
		: Enum(InEnum)
	{
		// A scoped enum does not convert to its integer implicitly.
		Enum->SetCppForm(std::is_convertible_v<E, std::underlying_type_t<E>> ? UEnum::ECppForm::Regular : UEnum::ECppForm::EnumClass);
	}

	UEnum* GetEnum() const { return Enum; }

	// An enum inside a namespace is unscoped too, so the constructor takes it for Regular; its
	// registration calls Form with Namespaced to get qualified names. This works before or after
	// Value, since SetCppForm renames the enumerators already added.
	TEnumBuilder& Form(UEnum::ECppForm CppForm)
	{
		Enum->SetCppForm(CppForm);
		return *this;
	}
	TEnumBuilder& Meta(FName Key, std::string Value = std::string())
	{
		Enum->SetMetaData(Key, std::move(Value));
		return *this;
	}
	FEnumValueBuilder Value(const char* ShortName, E Value)
	{
		Enum->AddEnumerator(ShortName, static_cast<int64>(Value));
		// Enumerators are appended, so the newest has the last index: after the third one that is
		// 2.
		return FEnumValueBuilder(Enum, Enum->NumEnums() - 1);
	}

private:
	UEnum* Enum;
};
