#include "Platform/Framework/Desktop/SentryLevel.h"

const char* LexToString(ESentryLevel Level)
{
	switch (Level)
	{
	case ESentryLevel::Debug:
		return "debug";
	case ESentryLevel::Info:
		return "info";
	case ESentryLevel::Warning:
		return "warning";
	case ESentryLevel::Error:
		return "error";
	case ESentryLevel::Fatal:
		return "fatal";
	}
	return "unknown";
}
