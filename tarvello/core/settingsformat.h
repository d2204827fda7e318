// The per-user settings store's file: JSON, written whole or not at all, carried over from the older store.
#pragma once

// Makes every default-constructed QSettings of the process use it. Call once names are set and before
// anything reads settings: values of the older store are copied over when the new file does not exist yet.
void useDurableSettingsFormat();
