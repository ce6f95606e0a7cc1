import ChevronLeftIcon from '@mui/icons-material/ChevronLeft';
import { useState } from 'react';
import { Outlet, useLocation, useNavigate } from 'react-router';
import { settings } from '../../foundation/config';
import { activeSettingsTab, settingsTabs } from './settingsTabs';

function ContactBox({ onClose }: { onClose: () => void }) {
  return (
    <section className="settings-layout-contact" aria-labelledby="settings-contact-title">
      <div className="settings-layout-contact-header">
        <h3 id="settings-contact-title">Contact Us</h3>
        <button type="button" className="settings-layout-contact-close" aria-label="Close" onClick={onClose}>
          ×
        </button>
      </div>
      <p>
        For all support inquiries, including billing issues, receipts, and general assistance, please email{' '}
        <span className="settings-layout-contact-address">{settings.supportEmailAddress}</span>
      </p>
    </section>
  );
}

/** The frame of every settings address: the sidebar of tabs, the section and the support contact. */
export function SettingsLayout() {
  const navigate = useNavigate();
  const active = activeSettingsTab(useLocation().pathname);
  // Once closed, the contact box stays hidden while the user moves between sections.
  const [showContact, setShowContact] = useState(true);

  return (
    <div className="app-container">
      <div className="settings-layout">
        <aside className="settings-layout-sidebar" aria-label="Settings">
          <button type="button" className="settings-layout-back" onClick={() => navigate('/')}>
            <ChevronLeftIcon fontSize="small" />
            Settings
          </button>
          <p className="settings-layout-label">Account</p>
          <nav className="settings-layout-tabs" aria-label="Account settings">
            {settingsTabs.map((tab) => {
              const isActive = tab.id === active;
              return (
                <button
                  key={tab.id}
                  type="button"
                  className={isActive ? 'settings-layout-tab is-active' : 'settings-layout-tab'}
                  aria-current={isActive ? 'page' : undefined}
                  onClick={() => navigate(`/settings/${tab.id}`)}
                >
                  {tab.label}
                </button>
              );
            })}
          </nav>
        </aside>
        <div className="settings-layout-content">
          <Outlet />
          {showContact && <ContactBox onClose={() => setShowContact(false)} />}
        </div>
      </div>
    </div>
  );
}
