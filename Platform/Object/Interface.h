// UInterface: the base of the reflected side of an interface. An interface is declared as a pair:
//
//   class UMyInterface : public UInterface { DECLARE_CLASS(UMyInterface, UInterface) };
//   class IMyInterface { DECLARE_INTERFACE(IMyInterface, UMyInterface) public: virtual void Act() = 0; };
//
// The U side is implemented with IMPLEMENT_CLASS (it gets CLASS_Interface | CLASS_Abstract), and a
// class that implements the interface derives from the I side and lists it in its registration with
// Class.Interface<IMyInterface>().
#pragma once

#include "Platform/Object/Object.h"

class UInterface : public UObject
{
	DECLARE_CLASS(UInterface, UObject)
};
