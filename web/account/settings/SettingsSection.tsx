import { useParams } from 'react-router';
import { BillingSettings } from './BillingSettings';
import { ComingSoonSection } from './ComingSoonSection';
import { GeneralSettings } from './GeneralSettings';
import { StaticMembersPage } from './StaticMembersPage';

/** The section the address names; any name without a section of its own is coming soon. */
export function SettingsSection() {
  const { section = 'general' } = useParams();
  switch (section) {
    case 'general':
      return <GeneralSettings />;
    case 'billing':
      return <BillingSettings />;
    case 'members':
      return <StaticMembersPage />;
    default:
      return <ComingSoonSection key={section} sectionName={section} />;
  }
}
