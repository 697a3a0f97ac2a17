// FModifierKeysState: the state of the keyboard's lock keys, as the platform reports it.
#pragma once

struct FModifierKeysState
{
	bool bCapsLocked = false;

	bool AreCapsLocked() const { return bCapsLocked; }
};
