/*
 * Exposes seven request functions to the page and passes each call to the controller the wrapper
 * holds. Nothing is checked or stored here: ids, names and values go on as they came, and the
 * controller alone decides the answer.
 */
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

IMPLEMENT_CLASS(UBFBindingsControllerWrapper, "/Script/Brackenfold")
{
	Class.Property("BrowserWidget", &ThisClass::BrowserWidget, CPF_Transient | CPF_NativeAccessSpecifierPrivate);
	// The names in braces follow the order of the C++ parameters; change a signature and its list
	// together.
	Class.Function("RequestReceiveEvent", &ThisClass::RequestReceiveEvent, {"EventName", "EventData"});
	Class.Function("RequestAdd", &ThisClass::RequestAdd, {"ParentObjectIdString"});
	Class.Function("RequestRemove", &ThisClass::RequestRemove, {"ObjectIdString"});
	Class.Function("RequestChangePropertyNumber", &ThisClass::RequestChangePropertyNumber, {"ObjectIdString", "PropertyName", "NewValue"});
	Class.Function("RequestChangePropertyString", &ThisClass::RequestChangePropertyString, {"ObjectIdString", "PropertyName", "NewValue"});
	Class.Function("RequestGetAll", &ThisClass::RequestGetAll, {"ParentObjectIdString"});
	Class.Function("RequestFlushCommandQueue", &ThisClass::RequestFlushCommandQueue);
}

// This and the other requests use Controller without a null test, so it must be set before the
// page can reach the wrapper.
FBFBindingCallbackResponse UBFBindingsControllerWrapper::RequestReceiveEvent(std::string EventName, std::string EventData)
{
	return Controller->InternalHandleReceiveEvent(EventName, EventData);
}

FBFBindingCallbackResponse UBFBindingsControllerWrapper::RequestAdd(std::string ParentObjectIdString)
{
	return Controller->InternalHandleRequestAdd(ParentObjectIdString);
}

FBFBindingCallbackResponse UBFBindingsControllerWrapper::RequestRemove(std::string ObjectIdString)
{
	return Controller->InternalHandleRequestRemove(ObjectIdString);
}

FBFBindingCallbackResponse UBFBindingsControllerWrapper::RequestChangePropertyNumber(std::string ObjectIdString, std::string PropertyName, const float& NewValue)
{
	// Numbers and strings end in the same controller call, told apart only by the variant: 2.5
	// arrives as a float variant, while the text 2.5 sent through RequestChangePropertyString
	// arrives as a string one.
	return Controller->InternalHandleRequestChangeProperty(ObjectIdString, PropertyName, FVariant(NewValue));
}

FBFBindingCallbackResponse UBFBindingsControllerWrapper::RequestChangePropertyString(std::string ObjectIdString, std::string PropertyName, std::string NewValue)
{
	return Controller->InternalHandleRequestChangeProperty(ObjectIdString, PropertyName, FVariant(NewValue));
}

FBFBindingCallbackResponse UBFBindingsControllerWrapper::RequestGetAll(std::string ParentObjectIdString)
{
	return Controller->InternalHandleGetAll(ParentObjectIdString);
}

FBFBindingCallbackResponse UBFBindingsControllerWrapper::RequestFlushCommandQueue()
{
	// The one request that takes no argument and whose controller method lacks the InternalHandle
	// prefix.
	return Controller->FlushCommandQueue();
}
