#pragma once
// The built-in templates of the event views' popups and rows.
namespace EventViewTemplates {
void Register();
}
