export { MainLayout } from './MainLayout';
export { PublicSpaceLayout, type PublicSpaceLayoutProps } from './PublicSpaceLayout';
export {
  HeaderSlotsProvider,
  type AddLinksModalProps,
  type HeaderDialogProps,
  type HeaderSlots,
  type HelpSection,
} from './headerSlots';
export { helpSectionPath } from './navEntries';
