import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { settings } from '../config/settings';
import { brandLogo } from '../records';

export interface PublicSpaceLayoutProps {
  children?: ReactNode;
  spaceName?: string;
}

/** The frame of a public space page: the product's logo and the space's name, and an invitation to sign up. */
export function PublicSpaceLayout({ children, spaceName = 'Brambleworth' }: PublicSpaceLayoutProps) {
  return (
    <div className="create-space-layout">
      <header className="app-header">
        <div className="create-space-layout-brand">
          <a href={settings.productWebUrl} target="_blank" rel="noopener noreferrer">
            <img className="create-space-layout-logo" src={brandLogo} alt="Brambleworth Logo" />
          </a>
          <h1 className="app-title">{spaceName}</h1>
        </div>
        <Link to="/login" className="create-button">
          🎉 Try For Free
        </Link>
      </header>
      <div className="steps-container">{children}</div>
    </div>
  );
}
