#include "Source/Brackenfold/BFApplicationGameInstance.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/UI/BFApplicationEmbedWebWidget.h"

UBFApplicationGameInstance::UBFApplicationGameInstance()
{
	FullScreenHTMLUIClass = UBFApplicationEmbedWebWidget::StaticClass();
}

IMPLEMENT_CLASS(UBFApplicationGameInstance, "/Script/Brackenfold")
{
}
