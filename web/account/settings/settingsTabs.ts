/** The sidebar's tabs, in order; each goes to "/settings/" followed by its id. */
export const settingsTabs = [
  { id: 'general', label: 'General' },
  { id: 'billing', label: 'Billing' },
  { id: 'org-members', label: 'Members' },
] as const;

/** The section the address names: the segment after "/settings", or "general" when there is none. */
export function activeSettingsTab(pathname: string): string {
  return pathname.split('/').filter(Boolean)[1] ?? 'general';
}
