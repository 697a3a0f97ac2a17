// CreatePropertyForType<T>: the property kind that describes a native member of type T.
//
//   bool, int8..int64, uint8..uint64, float, double    numeric properties
//   reflected enums (DECLARE_ENUM)                     FEnumProperty over the underlying integer
//   std::string, FName, FText                          FStrProperty, FNameProperty, FTextProperty
//   T* and TObjectPtr<T> (T an object class)           FObjectProperty ("T*")
//   UClass*, TSubclassOf<T>                            FClassProperty
//   TWeakObjectPtr<T>, TSoftObjectPtr<T>               FWeakObjectProperty, FSoftObjectProperty
//   TScriptInterface<I>                                FInterfaceProperty
//   std::vector<E>, TSet<E>, TMap<K, V>                array, set and map properties (nested freely)
//   reflected structs (DECLARE_STRUCT, external)       FStructProperty
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Platform/Object/Pointers/SoftObjectPath.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/BoolProperty.h"
#include "Platform/Object/Properties/EnumProperty.h"
#include "Platform/Object/Properties/MapProperty.h"
#include "Platform/Object/Properties/NameProperty.h"
#include "Platform/Object/Properties/NumericProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/SetProperty.h"
#include "Platform/Object/Properties/StrProperty.h"
#include "Platform/Object/Properties/StructProperty.h"
#include "Platform/Object/Properties/TextProperty.h"
#include "Platform/Object/Reflection/BaseStructure.h"
#include "Platform/Object/Reflection/Enum.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace PropertyFactoryDetail
{
	// Holds no Type alias and answers false to every question, so CreatePropertyForType can ask
	// about any member type. The specialisations below derive from TTemplateArg<void>, which gives
	// them the same false answers, and each hides just its own flag. Type exists only in
	// specialisations, so it may be named only inside a branch whose flag has been tested.
	template <typename T>
	struct TTemplateArg
	{
		static constexpr bool bIsSubclassOf = false;
		static constexpr bool bIsWeak = false;
		static constexpr bool bIsSoft = false;
		static constexpr bool bIsInterface = false;
		static constexpr bool bIsArray = false;
		static constexpr bool bIsSet = false;
		static constexpr bool bIsMap = false;
	};
	template <typename T>
	struct TTemplateArg<TSubclassOf<T>> : TTemplateArg<void>
	{
		static constexpr bool bIsSubclassOf = true;
		using Type = T;
	};
	template <typename T>
	struct TTemplateArg<TWeakObjectPtr<T>> : TTemplateArg<void>
	{
		static constexpr bool bIsWeak = true;
		using Type = T;
	};
	template <typename T>
	struct TTemplateArg<TSoftObjectPtr<T>> : TTemplateArg<void>
	{
		static constexpr bool bIsSoft = true;
		using Type = T;
	};
	template <typename T>
	struct TTemplateArg<TScriptInterface<T>> : TTemplateArg<void>
	{
		static constexpr bool bIsInterface = true;
		using Type = T;
	};
	template <typename E, typename A>
	struct TTemplateArg<std::vector<E, A>> : TTemplateArg<void>
	{
		static constexpr bool bIsArray = true;
		using Type = E;
	};
	template <typename E, typename K>
	struct TTemplateArg<TSet<E, K>> : TTemplateArg<void>
	{
		static constexpr bool bIsSet = true;
		using Type = E;
	};
	// A map needs two inner properties, so it offers KeyType and ValueType in place of Type. Any
	// key functions F are matched here.
	template <typename K, typename V, typename F>
	struct TTemplateArg<TMap<K, V, F>> : TTemplateArg<void>
	{
		static constexpr bool bIsMap = true;
		using KeyType = K;
		using ValueType = V;
	};

	// Const on the pointee is ignored, so const T* and T* both match, while int32* does not.
	// std::is_base_of needs a complete class, so the header of the pointed-to class must be
	// included where such a member is reflected; a forward declaration is not enough.
	template <typename T>
	inline constexpr bool bIsObjectPointer =
		std::is_pointer_v<T> && std::is_base_of_v<UObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

	// Depends on a template parameter, so the static_assert that uses it fires only when its
	// branch is instantiated. A plain false there could be rejected for every type.
	template <typename>
	inline constexpr bool bUnsupported = false;
}

// Picks the property kind at compile time: the first branch that matches T, without its top-level
// const, is compiled and the others are discarded, so the order of the tests matters. Containers
// call this function again for their elements. For std::vector<TSet<int32>> at offset 16, the
// array property gets offset 16, and the set property and the int32 property inside it both get 0.
// The caller owns the result, which owns its inner properties.
template <typename T>
std::unique_ptr<FProperty> CreatePropertyForType(UStruct* Owner, FName Name, int32 Offset, EPropertyFlags Flags)
{
	using namespace PropertyFactoryDetail;
	using Type = std::remove_cv_t<T>;
	using Arg = TTemplateArg<Type>;

	// bool also counts as arithmetic, so it has to be tested before the numeric branch.
	if constexpr (std::is_same_v<Type, bool>)
	{
		return std::make_unique<FBoolProperty>(Owner, Name, Offset, Flags);
	}
	else if constexpr (CReflectedEnum<Type>)
	{
		using UnderlyingProperty = typename TNumericPropertyFor<std::underlying_type_t<Type>>::Type;
		// The inner numeric property describes the same bytes as the enum, so it takes the same
		// offset, unlike a container's element. The member's flags stay on the outer property.
		return std::make_unique<FEnumProperty>(Owner, Name, Offset, Flags, StaticEnum<Type>(),
			std::make_unique<UnderlyingProperty>(Owner, Name, Offset, CPF_None));
	}
	else if constexpr (std::is_arithmetic_v<Type>)
	{
		return std::make_unique<typename TNumericPropertyFor<Type>::Type>(Owner, Name, Offset, Flags);
	}
	else if constexpr (std::is_same_v<Type, std::string>)
	{
		return std::make_unique<FStrProperty>(Owner, Name, Offset, Flags);
	}
	else if constexpr (std::is_same_v<Type, FName>)
	{
		return std::make_unique<FNameProperty>(Owner, Name, Offset, Flags);
	}
	else if constexpr (std::is_same_v<Type, FText>)
	{
		return std::make_unique<FTextProperty>(Owner, Name, Offset, Flags);
	}
	else if constexpr (std::is_same_v<Type, UClass*> || std::is_same_v<Type, const UClass*>)
	{
		// Tested ahead of the general object pointers so that a class pointer gets a class
		// property. A bare UClass* names no base class, so UObject's class is passed as the widest
		// one.
		return std::make_unique<FClassProperty>(Owner, Name, Offset, Flags, UObject::StaticClass());
	}
	else if constexpr (bIsObjectPointer<Type>)
	{
		using ObjectType = std::remove_cv_t<std::remove_pointer_t<Type>>;
		return std::make_unique<FObjectProperty>(Owner, Name, Offset, Flags, ObjectType::StaticClass());
	}
	else if constexpr (TIsObjectPtr<Type>::value)
	{
		return std::make_unique<FObjectProperty>(Owner, Name, Offset, Flags, Type::ElementType::StaticClass());
	}
	else if constexpr (Arg::bIsSubclassOf)
	{
		// Both this branch and the UClass* branch make an FClassProperty. CPF_UObjectWrapper marks
		// the value as a wrapper type, and T's class takes the place of UObject's.
		return std::make_unique<FClassProperty>(Owner, Name, Offset, Flags | CPF_UObjectWrapper, Arg::Type::StaticClass());
	}
	else if constexpr (Arg::bIsWeak)
	{
		return std::make_unique<FWeakObjectProperty>(Owner, Name, Offset, Flags, Arg::Type::StaticClass());
	}
	else if constexpr (Arg::bIsSoft)
	{
		return std::make_unique<FSoftObjectProperty>(Owner, Name, Offset, Flags, Arg::Type::StaticClass());
	}
	else if constexpr (Arg::bIsInterface)
	{
		return std::make_unique<FInterfaceProperty>(Owner, Name, Offset, Flags, Arg::Type::UClassType::StaticClass());
	}
	else if constexpr (Arg::bIsArray)
	{
		// Elements are reached by their own address, so the element property has offset 0 and
		// ContainerPtrToValuePtr on an element gives back that same address.
		return std::make_unique<TArrayProperty<typename Arg::Type>>(
			Owner, Name, Offset, Flags, CreatePropertyForType<typename Arg::Type>(Owner, Name, 0, CPF_None));
	}
	else if constexpr (Arg::bIsSet)
	{
		// TSetProperty gets the whole set type, not only the element type, so custom key functions
		// stay part of the native type it casts to.
		return std::make_unique<TSetProperty<Type>>(
			Owner, Name, Offset, Flags, CreatePropertyForType<typename Arg::Type>(Owner, Name, 0, CPF_None));
	}
	else if constexpr (Arg::bIsMap)
	{
		// The value's offset is its place in the map's pair; key and value are reached through the map.
		return std::make_unique<TMapProperty<Type>>(Owner, Name, Offset, Flags,
			CreatePropertyForType<typename Arg::KeyType>(Owner, Name, 0, CPF_None),
			CreatePropertyForType<typename Arg::ValueType>(Owner, Name, 0, CPF_None));
	}
	else if constexpr (CReflectedStruct<Type>)
	{
		// No inner properties are made here: the members are found through the UScriptStruct,
		// which also supplies the size and alignment.
		return std::make_unique<FStructProperty>(Owner, Name, Offset, Flags, TBaseStructure<Type>::Get());
	}
	else
	{
		// A type that no branch takes, such as int32*, stops the build here instead of giving a
		// null property at run time.
		static_assert(bUnsupported<Type>, "This member type has no property kind; reflect it as a struct or enum");
	}
}
