#pragma once
// The built-in layouts of the combo mastery popups.
namespace masterytemplates {

// Registers the mastery popups' templates once.
void RegisterPopups();

}  // namespace masterytemplates
