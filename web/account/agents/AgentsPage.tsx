import Button from '@mui/material/Button';
import { useNavigate } from 'react-router';
import { AVAILABLE_AGENT, agentProfiles } from './agentProfiles';

/** The product's agents, one card each. */
export function AgentsPage() {
  const navigate = useNavigate();
  return (
    <div className="agents-page">
      <header className="agents-page-heading">
        <h1>✨ Your AI Squad</h1>
        <p>Meet your personal team of AI agents, ready to help organize and explore your content</p>
      </header>
      <div className="agents-page-grid">
        {agentProfiles.map((agent) => (
          <article key={agent.name} className="agents-page-card" aria-label={agent.name}>
            <img className="agents-page-card-avatar" src={agent.image} alt={`${agent.name} Agent`} width={64} height={64} />
            <h2 className="agents-page-card-name">{agent.name}</h2>
            <p className="agents-page-card-description">{agent.description}</p>
            <ul className="agents-page-card-features">
              {agent.features.map((feature) => (
                <li key={feature}>
                  <span aria-hidden="true">•</span> {feature}
                </li>
              ))}
            </ul>
            {/* The announced agents' paths have no screen yet; the route table's fallback takes them home. */}
            <Button className="agents-page-card-button" variant="contained" fullWidth onClick={() => navigate(agent.path)}>
              {agent.name === AVAILABLE_AGENT ? `Try ${agent.name}` : 'Coming Soon'}
            </Button>
          </article>
        ))}
      </div>
    </div>
  );
}
