// TBaseStructure<T>::Get(): the reflected struct of a native struct type, whether it carries
// DECLARE_STRUCT or was declared from outside with DECLARE_EXTERNAL_STRUCT.
#pragma once

#include "Platform/Object/ObjectMacros.h"

template <typename T>
concept CHasStaticStruct = requires { T::StaticStruct(); };

template <typename T>
concept CHasExternalStruct = requires { TExternalStructRegistration<T>::Get(); };

template <typename T>
concept CReflectedStruct = CHasStaticStruct<T> || CHasExternalStruct<T>;

template <typename T>
struct TBaseStructure
{
	static UScriptStruct* Get()
	{
		if constexpr (CHasStaticStruct<T>)
		{
			return T::StaticStruct();
		}
		else
		{
			return TExternalStructRegistration<T>::Get();
		}
	}
};
