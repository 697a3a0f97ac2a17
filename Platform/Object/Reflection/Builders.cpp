/*
 * Creates the UFunction behind a registered method or static function, roots it, marks it native
 * and lists it in its class, all before BuildFunction gives it parameters and an invoker.
 */
#include "Platform/Object/Reflection/Builders.h"

#include "Platform/Object/ObjectArray.h"

UFunction* ReflectionDetail::MakeFunction(UClass* Class, const char* Name, uint32 Flags)
{
	FStaticConstructObjectParameters Params(UFunction::StaticClass());
	Params.Outer = Class;
	Params.Name = FName(Name);
	Params.SetFlags = RF_Public | RF_Standalone | RF_MarkAsNative;
	UFunction* Function = static_cast<UFunction*>(StaticConstructObject_Internal(Params));
	Function->AddToRoot();
	GetUObjectArray().IndexToItem(Function->GetUniqueID())->SetFlags(EInternalObjectFlags::Native);
	Function->SetFunctionFlags(FUNC_Native | Flags);
	Class->AddFunction(Function);
	return Function;
}
